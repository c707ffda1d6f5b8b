// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/KeyboardState.h"

#include <string>
#include <string_view>

namespace letrano::app {

// What a screen reader calls the keys of the keyboard panel, in UTF-8.

// A character key by what it types in the case its caption shows: a letter or a digit
// as itself ("a", "é", "A"); a sign, or the space, by its spoken name ("virgule"), which
// a reader would otherwise say badly or not at all.
std::string characterKeyName(const scan::KeyboardState& keyboard, int button);
// The same name for a text a key types (Windows-1252).
std::string typedTextName(std::string_view typed);

// Any other key by its entry of the scan: "effacer", "majuscules minuscules", "ligne 1",
// "parcours", "lire".
std::string commandKeyName(int button);

} // namespace letrano::app
