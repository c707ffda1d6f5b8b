// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace letrano::scan {

// How an entry of the scan, or a character typed, is said: "ligne 1", "virgule",
// "e accent aigu", "A majuscule", or a word as it is written. `text` is Windows-1252
// bytes; the answer is UTF-8, empty for a blank.
std::string spokenName(std::string_view text);

} // namespace letrano::scan
