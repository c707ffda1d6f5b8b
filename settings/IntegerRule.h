// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace letrano::settings {

// A stored integer as the platform's reader takes it: optional leading spaces, an
// optional "-" or "+", then decimal digits within the signed 32-bit range, or a
// hexadecimal marker ("$", "x", "X", "0x", "0X") and hexadecimal digits within 32 bits
// read as a signed 32-bit pattern; a "-" negates, wrapping within 32 bits. Anything
// else, or no value, gives defaultValue.
int readInteger(const std::optional<std::string>& value, int defaultValue);

} // namespace letrano::settings
