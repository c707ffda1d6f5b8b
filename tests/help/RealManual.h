// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/RtfReader.h"

#include <fstream>
#include <sstream>

#ifndef LETRANO_HELP_DOCUMENT
#error "LETRANO_HELP_DOCUMENT must name the help document"
#endif

namespace letrano::help {

// The manual the program ships, read once by the program's own reader.
inline const Document& manual() {
    static const Document document = [] {
        std::ifstream in(LETRANO_HELP_DOCUMENT, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return readRtf(content.str());
    }();
    return document;
}

} // namespace letrano::help
