// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/Cp1252.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace letrano::notepad {
namespace {

// Converts UTF-8 to code page 1252 and compares the bytes, or the absence of a result, with a
// table; a second test sends all 256 byte values to UTF-8 and back. The table covers characters
// the code page has, characters it lacks, and malformed UTF-8.
TEST(Cp1252Test, Utf8BecomesTheNotepadsBytesOrNothing) {
    const struct {
        const char* name;
        std::string utf8;
        // nullopt means the whole text is refused, even if only its last byte is bad, as in
        // "caf\xC3". An empty text is not refused: it gives an empty string.
        std::optional<std::string> bytes;
    } cases[] = {
        {"ASCII", "bonjour l'ami", "bonjour l'ami"},
        {"Latin-1 letters", "\xC3\xA9t\xC3\xA9 \xC3\xA0 \xC3\xBF", "\xE9t\xE9 \xE0 \xFF"},
        {"letters of 0x80-0x9F", "c\xC5\x93ur \xC5\x92 \xC5\xB8 \xC5\xA0",
         "c\x9Cur \x8C \x9F \x8A"},
        {"typographic apostrophe", "aujourd\xE2\x80\x99hui", "aujourd\x92hui"},
        {"euro sign", "\xE2\x82\xAC", "\x80"},
        {"C1 control kept where the code page has no character", "\xC2\x81", "\x81"},
        {"empty", "", ""},
        {"Cyrillic", "\xD0\xB6", std::nullopt},
        {"beyond the BMP", "\xF0\x9F\x98\x80", std::nullopt},
        {"truncated sequence", "caf\xC3", std::nullopt},
        {"lone continuation byte", "\xA9t\xC3\xA9", std::nullopt},
        {"Latin-1 byte as is", "caf\xE9", std::nullopt},
        {"overlong slash", "\xC0\xAF", std::nullopt},
        {"overlong three bytes", "\xE0\x80\xAF", std::nullopt},
        {"surrogate", "\xED\xA0\x80", std::nullopt},
        {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"continuation missing", "\xE2\x82" "A", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.bytes) << c.name;
}

TEST(Cp1252Test, EveryByteComesBackFromUtf8) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

} // namespace
} // namespace letrano::notepad
