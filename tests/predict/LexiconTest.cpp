// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/Lexicon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrano::predict {
namespace {

// Checks how a lexicon is parsed from lines of a UTF-8 word, a tab and a frequency, then searched
// by rank, by folded prefix and by spelling. Rank 0 is the most frequent word, and the helpers
// here turn ranks back into words so that results can be compared as lists. A prefix is first
// turned into a range, which is then either visited best first or asked whether a longer word lies
// in it. The fixture builds a crowded prefix, so that visiting is tried on large and small ranges
// alike.
std::vector<std::string> allWords(const Lexicon& lexicon) {
    std::vector<std::string> words;
    for (std::size_t rank = 0; rank < lexicon.size(); ++rank)
        words.emplace_back(lexicon.word(rank));
    return words;
}

// The visitor returns true to go on and false to stop. The word is stored before the count is
// tested, so a count of 0 would still collect one word from a range that is not empty.
std::vector<std::string> bestFirst(const Lexicon& lexicon, const std::string& keyPrefix,
                                   std::size_t count) {
    std::vector<std::string> words;
    lexicon.visitBestFirst(lexicon.rangeOf(keyPrefix), [&](std::size_t rank) {
        words.emplace_back(lexicon.word(rank));
        return words.size() < count;
    });
    return words;
}

TEST(LexiconTest, KeepsTheWellFormedLinesInFrequencyOrder) {
    // Of these lines five survive. "de" keeps the 50 of its first line, not the later 999, and so
    // ranks below the two words at 60. A frequency must be plain digits above zero that fit the
    // number's type: a sign, a blank or 99999999999 drops the line alone, and the parse goes on
    // with the next one.
    const Lexicon lexicon = Lexicon::parse("# comment\tline 5\n"
                                           "de\t50\n"
                                           "\xC3\xA9t\xC3\xA9\t70\n"   // été
                                           "c\xC5\x93ur\t60\r\n"       // cœur, CR LF
                                           "l'\t60\n"
                                           "de\t999\n"                 // seen before
                                           "\xD0\xB6\t80\n"            // Cyrillic
                                           "caf\xE9\t80\n"             // not UTF-8
                                           "zero\t0\n"
                                           "minus\t-3\n"
                                           "plus\t+3\n"
                                           "blank\t 3\n"
                                           "big\t99999999999\n"
                                           "two words\t5\n"
                                           "3e\t5\n"
                                           "tabs\t5\t5\n"
                                           "notab 5\n"
                                           "\t5\n"
                                           "\n"
                                           "peut-\xC3\xAAtre\t1");    // no final break
    // "cœur" and "l'" tie at 60 and come out in the order of their lines. The words are now in the
    // one-byte form, although the text was UTF-8.
    EXPECT_EQ(allWords(lexicon), (std::vector<std::string>{"\xE9t\xE9", "c\x9Cur", "l'", "de",
                                                           "peut-\xEAtre"}));
    EXPECT_EQ(lexicon.frequency(0), 70u);
    EXPECT_EQ(lexicon.topFrequency(), 70u);
    EXPECT_EQ(lexicon.frequency(4), 1u);
}

class LexiconPrefixTest : public ::testing::Test {
protected:
    // More words under "p" than are sorted on the spot, so both ways are taken.
    LexiconPrefixTest() {
        // "à", "a" and "A" share the key "a", with frequencies 300, 300 and 200, so the tests can
        // tell a match by key from a match by spelling.
        std::string text = "pas\t500\npour\t400\n\xC3\xA0\t300\na\t300\nA\t200\nabc\t10\n";
        // The third letter changes fastest and the frequency falls by one each time: "pzaa" has
        // 100, "pzba" 99, and "pzza" (i = 25) has 75. The fourth letter moves on every 26 words,
        // so "pzzb" has 49 and "pzzc" 23.
        for (int i = 0; i < 100; ++i)
            text += "pz" + std::string(1, static_cast<char>('a' + i % 26)) +
                    std::string(1, static_cast<char>('a' + i / 26)) + "\t" +
                    std::to_string(100 - i) + "\n";
        // This word is added last but is the most frequent, so order of lines cannot pass for
        // order of frequency.
        text += "pzzz\t1000\n";
        lexicon = Lexicon::parse(text);
    }
    Lexicon lexicon;
};

TEST_F(LexiconPrefixTest, APrefixGivesItsWordsMostFrequentFirst) {
    EXPECT_EQ(bestFirst(lexicon, "p", 4),
              (std::vector<std::string>{"pzzz", "pas", "pour", "pzaa"}));
    EXPECT_EQ(bestFirst(lexicon, "pz", 3), (std::vector<std::string>{"pzzz", "pzaa", "pzba"}));
    // Asking for 9 gives only 4, since the range runs out first: "pzzd" would need i = 103, and
    // the loop ends at 99.
    EXPECT_EQ(bestFirst(lexicon, "pzz", 9),
              (std::vector<std::string>{"pzzz", "pzza", "pzzb", "pzzc"}));
    EXPECT_EQ(bestFirst(lexicon, "a", 9), (std::vector<std::string>{"\xE0", "a", "A", "abc"}));
    // The empty prefix covers the whole lexicon.
    EXPECT_EQ(bestFirst(lexicon, "", 2), (std::vector<std::string>{"pzzz", "pas"}));
    EXPECT_TRUE(bestFirst(lexicon, "q", 5).empty());
    EXPECT_TRUE(bestFirst(lexicon, "pzzzz", 5).empty());
}

// A word whose key equals the prefix does not count as growth. "a" grows because of "abc", even
// though three words have exactly the key "a"; "pas" does not, being alone in its range. An empty
// range, as for "x", gives false.
TEST_F(LexiconPrefixTest, TellsWhetherAPrefixGrowsIntoALongerWord) {
    EXPECT_TRUE(lexicon.growsBeyond(lexicon.rangeOf("a"), "a"));
    EXPECT_TRUE(lexicon.growsBeyond(lexicon.rangeOf("pa"), "pa"));
    EXPECT_FALSE(lexicon.growsBeyond(lexicon.rangeOf("pas"), "pas"));
    EXPECT_FALSE(lexicon.growsBeyond(lexicon.rangeOf("abc"), "abc"));
    EXPECT_FALSE(lexicon.growsBeyond(lexicon.rangeOf("x"), "x"));
}

TEST_F(LexiconPrefixTest, FindsWordsExactlyOrInAnyCase) {
    EXPECT_EQ(lexicon.word(*lexicon.find("A")), "A");
    EXPECT_EQ(lexicon.word(*lexicon.find("\xE0")), "\xE0");
    // The exact search respects case: only "pas" is in the lexicon.
    EXPECT_FALSE(lexicon.find("Pas"));
    EXPECT_EQ(lexicon.word(*lexicon.findIgnoringCase("PAS")), "pas");
    // Of "a" and "A", the more frequent; accents still count.
    EXPECT_EQ(lexicon.word(*lexicon.findIgnoringCase("A")), "a");
    EXPECT_EQ(lexicon.word(*lexicon.findIgnoringCase("\xC0")), "\xE0");
    // "pa" begins a word but is none itself, so the search fails rather than settle for a prefix.
    EXPECT_FALSE(lexicon.findIgnoringCase("pa"));
}

} // namespace
} // namespace letrano::predict
