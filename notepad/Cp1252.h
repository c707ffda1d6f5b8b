// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace letrano::notepad {

// The notepad's character set, Windows-1252, against Unicode.
char32_t cp1252ToUnicode(unsigned char byte);
// The byte of a character, or nothing when Windows-1252 cannot hold it.
std::optional<unsigned char> unicodeToCp1252(char32_t character);

std::string cp1252ToUtf8(std::string_view bytes);
// Decodes the character at the start of a `text` that is not empty and drops its bytes,
// or gives nothing for a malformed sequence: overlong forms, surrogates and values past
// U+10FFFF included.
std::optional<char32_t> takeUtf8Character(std::string_view& text);
// Appends the UTF-8 bytes of any Unicode character.
void appendUtf8(std::string& out, char32_t character);
// The bytes of a UTF-8 text, or nothing when the text is not well-formed UTF-8 (overlong
// forms and surrogates included) or holds a character Windows-1252 has no byte for.
std::optional<std::string> utf8ToCp1252(std::string_view utf8);

// Letter case in Windows-1252: "a" to "z", the accented letters, "š", "ž", "œ" and "ÿ".
// Other bytes come back unchanged.
char cp1252Upper(char byte);
char cp1252Lower(char byte);
bool cp1252IsLetter(char byte);

} // namespace letrano::notepad
