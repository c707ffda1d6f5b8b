// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::rate {

// A text as the notepad must end up holding it: Windows-1252 bytes with CR LF line
// breaks. A character Windows-1252 cannot hold stands as "?", which no key may type
// in its place.
struct TextToType {
    std::string bytes;
    std::vector<bool> substitute; // per byte: a "?" standing for another character
    std::size_t characters = 0;   // as the user counts them: a line break is one
};

// A UTF-8 text with LF, CR LF or CR line breaks; a byte order mark is not text.
TextToType textToType(std::string_view utf8);

// The bytes of the character at `at`: two for a line break, else one.
std::size_t unitLength(std::string_view bytes, std::size_t at);

} // namespace letrano::rate
