// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/TextToType.h"

#include "notepad/Cp1252.h"

namespace letrano::rate {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A continuation byte has 10 as its top two bits: in "é", 0xC3 masks to 0xC0 and starts the
// character, 0xA9 masks to 0x80 and goes on with it.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

TextToType textToType(std::string_view utf8) {
    if (utf8.starts_with(kByteOrderMark))
        utf8.remove_prefix(kByteOrderMark.size());
    TextToType text;
    std::size_t i = 0;
    while (i < utf8.size()) {
        ++text.characters;
        if (utf8[i] == '\r' || utf8[i] == '\n') {
            // At a lone CR ending the text, substr() gives one byte, no pair, so the step is 1.
            i += utf8.substr(i, 2) == "\r\n" ? 2 : 1;
            text.bytes += "\r\n";
            // One flag for each byte, so that an offset into bytes also fits substitute.
            text.substitute.insert(text.substitute.end(), 2, false);
            continue;
        }
        // The first byte is taken whatever it is, so even a stray continuation byte moves the loop
        // on.
        std::size_t length = 1;
        while (i + length < utf8.size() && isContinuation(utf8[i + length]))
            ++length;
        // A malformed sequence is no more typable than a character beyond the code page.
        const auto byte = notepad::utf8ToCp1252(utf8.substr(i, length));
        text.bytes += byte ? *byte : "?";
        text.substitute.push_back(!byte);
        i += length;
    }
    return text;
}

std::size_t unitLength(std::string_view bytes, std::size_t at) {
    return bytes.substr(at, 2) == "\r\n" ? 2 : 1;
}

} // namespace letrano::rate
