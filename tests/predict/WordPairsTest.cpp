// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/WordPairs.h"

#include <gtest/gtest.h>

#include <vector>

namespace letrano::predict {
namespace {

using Followers = std::vector<WordPairs::Follower>;

// Copies the followers into a vector, which can be compared with an expected list, order included.
// Each is a rank and a count.
Followers followersOf(const WordPairs& pairs, std::size_t previous) {
    const auto after = pairs.after(previous);
    return {after.begin(), after.end()};
}

// Ranks: de 0, la 1, tête 2, terre 3.
const Lexicon& lexicon() {
    // Parsed once, on first use, and kept until the program ends, so the tests can share it and
    // hold its address.
    static const Lexicon words = Lexicon::parse("de\t100\nla\t90\nt\xC3\xAAte\t80\nterre\t70\n");
    return words;
}

TEST(WordPairsTest, KeepsTheWellFormedLinesOfLexiconWords) {
    // Most of the bad lines start with "la", which has no good line, so any of them wrongly taken
    // would show up as a follower of rank 1.
    const WordPairs pairs = WordPairs::parse("# comment\tline\t5\n"
                                             "de\tla\t50\n"
                                             "de\tterre\t60\r\n"     // CR LF
                                             "de\tt\xC3\xAAte\t60\n" // tête
                                             "de\tla\t999\n"         // seen before
                                             "la\tde\t0\n"
                                             "la\tde\t-3\n"
                                             "la\tde\t+3\n"
                                             "la\tde\t 3\n"
                                             "la\tde\t3 \n"
                                             "la\tde\t99999999999\n"
                                             "la\tde\tdix\n"
                                             "la\tde\t\n"
                                             "la\tde\n"       // two fields
                                             "la\tde\t3\t4\n" // four fields
                                             "la de\t3\n"
                                             "la\tDe\t3\n"      // not spelt so
                                             "la\tzorglub\t3\n" // not a lexicon word
                                             "la\tt\xEAte\t3\n" // not UTF-8
                                             "\tde\t3\n"
                                             "la\t\t3\n"
                                             "\t\t\n"
                                             "\n"
                                             "terre\tde\t7", // no final break
                                             lexicon());
    // The three different followers of "de" and the last line's "terre de".
    EXPECT_EQ(pairs.size(), 4u);
    // Most counted first, equal counts by rank.
    EXPECT_EQ(followersOf(pairs, 0), (Followers{{2, 60}, {3, 60}, {1, 50}}));
    // 60 + 60 + 50: the repeated "de la" line neither replaces the first count of 50 nor adds its
    // 999.
    EXPECT_EQ(pairs.totalAfter(0), 170u);
    EXPECT_TRUE(followersOf(pairs, 1).empty());
    EXPECT_EQ(pairs.totalAfter(1), 0u);
    // The last line counts although no line break ends it.
    EXPECT_EQ(followersOf(pairs, 3), (Followers{{0, 7}}));
}

TEST(WordPairsTest, NoTextOrNoLexiconGivesNoPairs) {
    const struct {
        const char* text;
        // Null stands for the empty lexicon made below, in which neither "de" nor "la" has a rank,
        // so even a well-formed line gives no pair.
        const Lexicon* lexicon;
    } cases[] = {
        {"", &lexicon()},
        {"# only a comment\n", &lexicon()},
        {"de\tla\t50\n", nullptr},
    };
    const Lexicon empty = Lexicon::parse("");
    for (const auto& c : cases) {
        const WordPairs pairs = WordPairs::parse(c.text, c.lexicon ? *c.lexicon : empty);
        EXPECT_EQ(pairs.size(), 0u) << c.text;
        // A rank past the lexicon's words has no followers either.
        for (const std::size_t rank : {0u, 3u, 4u, 1000u}) {
            // Rank 3 is the last word of the shared lexicon and 4 the first past it; with the
            // empty lexicon even 0 is past the end. Asking for any of them must give an empty
            // result and a total of 0.
            EXPECT_TRUE(pairs.after(rank).empty()) << c.text << " " << rank;
            EXPECT_EQ(pairs.totalAfter(rank), 0u) << c.text << " " << rank;
        }
    }
}

} // namespace
} // namespace letrano::predict
