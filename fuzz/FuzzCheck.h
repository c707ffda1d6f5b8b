// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

namespace letrano::fuzz {

// A broken rule stops the run where it is seen: libFuzzer keeps the input that did
// it and the message tells which rule it was.
inline void require(bool holds, const char* rule) {
    if (holds) [[likely]]
        return;
    std::fprintf(stderr, "letrano fuzz: rule broken: %s\n", rule);
    std::fflush(stderr);
    __builtin_trap();
}

} // namespace letrano::fuzz
