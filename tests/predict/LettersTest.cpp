// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/Letters.h"

#include <gtest/gtest.h>

#include <string>

namespace letrano::predict {
namespace {

// Checks the byte-level rules for letters on which matching rests: folding a word to a key,
// lowering its case, and telling whether a string is a word at all. Folding drops case and accents
// and may lengthen the text, as œ becomes "oe" and ß becomes "ss", so a key's length is not that
// of its word. Signs that sit among the accented letters, such as ×, pass through unchanged.
TEST(LettersTest, KeysAreBlindToCaseAndAccents) {
    const struct {
        std::string word;
        std::string key;
    } cases[] = {
        {"\xE9t\xE9", "ete"},           // été
        {"\xC9T\xC9", "ete"},           // ÉTÉ
        {"c\x9Cur", "coeur"},           // cœur
        {"\x8CUVRE", "oeuvre"},         // ŒUVRE
        {"C\xE6sar", "caesar"},         // Cæsar
        {"\xC0 re\xE7u", "a recu"},     // À reçu
        {"aujourd\x92hui", "aujourd'hui"},
        {"peut-\xEAtre", "peut-etre"},
        {"\x9F\xFF\xDD", "yyy"},        // ŸÿÝ
        {"na\xEFve No\xEBl", "naive noel"},
        {"\xDF", "ss"},
        {"x\xD7y", "x\xD7y"},           // × is no letter
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldedKey(c.word), c.key) << c.word;
}

// Unlike the folded key, the lowered text keeps one byte for each byte given: œ stays a single
// letter. The curly apostrophe still turns into the straight one.
TEST(LettersTest, SmallLettersKeepTheirAccents) {
    EXPECT_EQ(lowerCase("\xC9T\xC9 \x8C\x9F Le L\x92"), "\xE9t\xE9 \x9C\xFF le l'");
    EXPECT_EQ(lowerCase("x\xD7\xDF"), "x\xD7\xDF");
}

// A word starts with a letter but may end with a joiner, which is what lets the elision "l'" count
// as one.
TEST(LettersTest, WordsAreLettersJoinedByApostrophesAndHyphens) {
    for (const char* word : {"a", "l'", "aujourd'hui", "aujourd\x92hui", "peut-\xEAtre",
                             "c\x9Cur", "\xC9t\xE9"})
        EXPECT_TRUE(isWord(word)) << word;
    for (const char* word : {"", "'a", "-a", "a b", "a1", "a.b", "\x80uro", "x\xD7y", "a\tb"})
        EXPECT_FALSE(isWord(word)) << word;
}

} // namespace
} // namespace letrano::predict
