// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/Lexicon.h"
#include "predict/Predictor.h"

#include <gtest/gtest.h>

#include <string>

namespace letrano::predict {
namespace {

// The lexicon built into the program, as the notepad's bytes.
TEST(FrenchLexiconTest, HoldsTheWordsFrenchNeedsInTheNotepadsBytes) {
    // The lexicon is held by reference, so the checks below read the built-in object itself.
    const Lexicon& lexicon = Lexicon::french();
    EXPECT_GE(lexicon.size(), 20000u);
    // Each accented letter is one byte here, and œ is the byte 9C. The cedilla of "ça" stands in a
    // string of its own, because a hex escape would take the "a" after it as one more digit.
    for (const char* word : {"\xE0", "a", "y", "\xE9t\xE9", "c\x9Cur", "s\x9Cur", "\x9Cuvre",
                             "voil\xE0", "d\xE9j\xE0", "\xE7" "a", "o\xF9", "l'", "j'", "qu'",
                             "aujourd'hui", "peut-\xEAtre"})
        EXPECT_TRUE(lexicon.find(word)) << word;
    const auto le = lexicon.find("le");
    const auto coeur = lexicon.find("c\x9Cur");
    ASSERT_TRUE(le && coeur);
    EXPECT_GT(lexicon.frequency(*le), lexicon.frequency(*coeur));
}

TEST(FrenchLexiconTest, CompletesElisionsAndJoinedWords) {
    const Predictor predictor(Lexicon::french());
    // "replaced" counts the bytes at the end of the text that a chosen word would take the place
    // of. In "l'h" the elision is already whole, so only "h" counts; in "aujourd'h" a word goes on
    // from the whole run, so all 9 bytes do.
    const struct {
        const char* text;
        std::size_t replaced;
        const char* among;
    } cases[] = {
        {"l'h", 1, "homme"},
        {"aujourd'h", 9, "aujourd'hui"},
        {"peut-\xEA", 6, "peut-\xEAtre"},
        {"coe", 3, "c\x9Cur"},
        {"Ete", 3, "\xE9t\xE9"},
    };
    for (const auto& c : cases) {
        const Offer offer = predictor.offer(c.text, 10);
        EXPECT_EQ(offer.replaced, c.replaced) << c.text;
        EXPECT_NE(std::find(offer.words.begin(), offer.words.end(), c.among), offer.words.end())
            << c.text;
    }
}

} // namespace
} // namespace letrano::predict
