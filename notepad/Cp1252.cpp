// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/Cp1252.h"

#include <array>
#include <utility>

namespace letrano::notepad {

namespace {

// 0x80 to 0x9F; the five bytes that Windows-1252 leaves undefined map to the C1
// controls of the same value, so every byte survives a round trip.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};


// Small letters outside ASCII and their capitals.
constexpr std::array<std::pair<unsigned char, unsigned char>, 4> kOddCases = {{
    {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F},
}};

// 0xF7 is the division sign, not a letter. 0xFF is left out because its capital does not lie 0x20
// below it: kOddCases pairs it with 0x9F.
bool isAccentedSmall(unsigned char b) { return b >= 0xE0 && b <= 0xFE && b != 0xF7; }
// 0xD7 is the multiplication sign. The range stops before 0xDF, "ß", which adding 0x20 would turn
// into "ÿ".
bool isAccentedCapital(unsigned char b) { return b >= 0xC0 && b <= 0xDE && b != 0xD7; }

} // namespace

// The view is shortened only on success, so after a refusal it still begins at the malformed
// sequence. The first byte is read unchecked, hence the need for a text that is not empty.
std::optional<char32_t> takeUtf8Character(std::string_view& text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        // A continuation byte cannot lead, 0xC0 and 0xC1 could only begin overlong forms, and 0xF5
        // upwards would pass U+10FFFF.
        return std::nullopt;
    }
    // Must come before the loop, which would otherwise read past the end of a sequence cut short.
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82, then to 0x20AC,
        // the euro sign.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 9F BF yields 0x7FF, below 0x800, and F4 90
    // 80 80 yields 0x110000.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    text.remove_prefix(length);
    return value;
}

// The value is not checked: a surrogate would be written as three bytes. U+00E9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char cp1252Upper(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if ((b >= 'a' && b <= 'z') || isAccentedSmall(b))
        return static_cast<char>(b - 0x20);
    for (const auto& [small, capital] : kOddCases) {
        if (b == small)
            return static_cast<char>(capital);
    }
    // cp1252IsLetter relies on a byte without another case coming back unchanged.
    return byte;
}

char cp1252Lower(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if ((b >= 'A' && b <= 'Z') || isAccentedCapital(b))
        return static_cast<char>(b + 0x20);
    for (const auto& [small, capital] : kOddCases) {
        if (b == capital)
            return static_cast<char>(small);
    }
    return byte;
}

bool cp1252IsLetter(char byte) {
    // "ß" has no capital of its own but is a letter all the same.
    return cp1252Upper(byte) != byte || cp1252Lower(byte) != byte || byte == '\xDF';
}

char32_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> unicodeToCp1252(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    // The undefined bytes are found here too, U+0081 at index 1 giving 0x81, whereas U+0080 is not
    // in the table and gives nothing.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == character)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Only a first guess, as one byte can become up to three in UTF-8.
    out.reserve(bytes.size());
    for (const char b : bytes)
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8) {
    std::string out;
    // Enough for the whole result, since each byte written uses up at least one byte read.
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<char32_t> character = takeUtf8Character(utf8);
        if (!character)
            return std::nullopt;
        const std::optional<unsigned char> byte = unicodeToCp1252(*character);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

} // namespace letrano::notepad
