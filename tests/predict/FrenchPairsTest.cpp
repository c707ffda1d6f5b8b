// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/FrenchPairsText.h"
#include "predict/Lexicon.h"
#include "predict/Predictor.h"
#include "predict/WordPairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace letrano::predict {
namespace {

std::size_t pairLines(std::string_view text) {
    std::size_t lines = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (end > 0 && text.front() != '#')
            ++lines;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The pairs built into the program are of the lexicon built in: a word the lexicon no
// longer has, or spells otherwise, would leave its pairs unread.
TEST(FrenchPairsTest, EveryPairIsOfTwoWordsOfTheLexicon) {
    EXPECT_GE(WordPairs::french().size(), 5000u);
    EXPECT_EQ(WordPairs::french().size(), pairLines(frenchPairsText()))
        << "resources/paires-fr.txt is older than resources/lexique-fr.txt: run "
           "tools/lexicon/build_pairs.py";
}

TEST(FrenchPairsTest, ThePreviousWordLeadsToTheWordFrenchWritesAfterIt) {
    const Predictor predictor(Lexicon::french(), WordPairs::french());
    const struct {
        const char* text;
        const char* first;
    } cases[] = {
        {"Pendant la Seconde G", "guerre"}, // a pair of the model's names
        {"Aux Nations u", "unies"},
        {"Il y ", "a"},
        {"Ce qu'il ", "y"},
        {"Je pense qu'", "il"},
        {"En e", "effet"},
        {"Il n'", "est"},
    };
    for (const auto& c : cases) {
        const Offer offer = predictor.offer(c.text, 6);
        ASSERT_FALSE(offer.words.empty()) << c.text;
        EXPECT_EQ(offer.words.front(), c.first) << c.text;
    }
}

} // namespace
} // namespace letrano::predict
