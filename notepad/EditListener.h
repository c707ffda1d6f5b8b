// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace letrano::notepad {

// Told of every change of the notepad's text as it happens, to keep a record of it.
class EditListener {
public:
    virtual ~EditListener() = default;
    // `removed` bytes at `at` gave way to `inserted`.
    virtual void textEdited(std::size_t at, std::size_t removed, std::string_view inserted) = 0;
    // The whole text was set anew.
    virtual void textSet() = 0;
};

} // namespace letrano::notepad
