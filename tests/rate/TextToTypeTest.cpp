// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/TextToType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrano::rate {
namespace {

// Checks the conversion of UTF-8 into the bytes the notepad holds, with line ends brought to CR
// LF. Each case compares three results of one textToType call: the bytes, a flag for each byte and
// the character count.
struct Conversion {
    const char* name;
    std::string utf8;
    std::string bytes;
    // One flag per output byte, not per character: true where "?" stands in for something else, so
    // that a "?" of the text itself stays false.
    std::vector<bool> substitute;
    // A line break is two bytes but one character: "a\r\nb" has 4 bytes and counts 3.
    std::size_t characters;
};

class TextToTypeTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(TextToTypeTest, GivesTheNotepadsBytesAndCountsCharactersAsTheUserDoes) {
    const Conversion& c = GetParam();
    const TextToType text = textToType(c.utf8);
    EXPECT_EQ(text.bytes, c.bytes);
    EXPECT_EQ(text.substitute, c.substitute);
    EXPECT_EQ(text.characters, c.characters);
}

// The byte order mark leaves neither a byte nor a character behind: 8 bytes of input become the 3
// of "\xE9t\xE9".
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToTypeTest,
    ::testing::Values(
        Conversion{"LineFeed", "a\nb", "a\r\nb", {false, false, false, false}, 3},
        Conversion{"CrLf", "a\r\nb", "a\r\nb", {false, false, false, false}, 3},
        Conversion{"LoneCr", "a\rb", "a\r\nb", {false, false, false, false}, 3},
        Conversion{"BlankLines", "\n\r\n", "\r\n\r\n", {false, false, false, false}, 2},
        Conversion{"ByteOrderMark", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", "\xE9t\xE9",
                   {false, false, false}, 3},
        // œ, «, € and ’ have bytes of their own in Windows-1252.
        Conversion{"HighBytes", "\xC5\x93\xC2\xAB\xE2\x82\xAC\xE2\x80\x99", "\x9C\xAB\x80\x92",
                   {false, false, false, false}, 4},
        // An arrow and an emoji have none: each stands as one "?".
        Conversion{"BeyondTheCodePage", "a\xE2\x86\x92?\xF0\x9F\x99\x82", "a???",
                   {false, true, false, true}, 4},
        Conversion{"Malformed", "a\xC3 b\x80", "a? ?", {false, true, false, true}, 4},
        Conversion{"Empty", "", "", {}, 0}),
    [](const ::testing::TestParamInfo<Conversion>& info) { return info.param.name; });

} // namespace
} // namespace letrano::rate
