// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace letrano::form {

// The control of the main window that holds the keyboard focus.
// Other stands for any control whose keys change nothing the core holds.
enum class Focus { ComboBox1, Memo1, Other };

constexpr std::string_view focusName(Focus focus) {
    switch (focus) {
    case Focus::ComboBox1:
        return "ComboBox1";
    case Focus::Memo1:
        return "Memo1";
    case Focus::Other:
        break;
    }
    return "Other";
}

} // namespace letrano::form
