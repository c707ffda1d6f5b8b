// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace letrano {

// A text as the desktop turns it into an integer: leading blanks, an optional sign,
// then decimal digits that fit 32 signed bits, or a "$", "x" or "0x" marker and
// hexadecimal digits that fit 32 bits, taken as a signed pattern. Anything else is
// no integer.
std::optional<int> integerFromText(std::string_view text);

// The value of a hexadecimal digit, or -1.
int hexDigitValue(char c);

} // namespace letrano
