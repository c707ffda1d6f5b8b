// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordCase.h"

#include <gtest/gtest.h>

#include <string>

namespace letrano::scan {
namespace {

// Pins the rules that give a chosen word its case. Two of the functions read the text before the
// word, one for a sentence start and one for writing in capitals; the third combines such answers
// with the letters already typed. Each is tested alone, with the flags written out in the tables.
// The texts are Windows-1252 bytes, so "\xC9" is a capital E acute.
TEST(WordCaseTest, SentencesStartAfterTheirEndMarksOnly) {
    // A new line starts a sentence even after a comma, and an opening quote does so after a colon,
    // but neither the colon nor the quote alone is enough.
    const struct {
        std::string before;
        bool start;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"Il pleut. ", true},
        {"Oui !\r\n", true},
        {"Quoi ? ", true},
        {"Eh bien\x85 ", true},
        {"1. ", true},
        {"Cher ami,\r\n", true},
        {"Il pleut.\r\n\xAB ", true},
        {"main.\r\n- ", true},
        {"Il a dit : \xAB ", true},
        {"Fin. (", true},
        {"(", true},
        {"Bonjour, ", false},
        {"Il pleut", false},
        {"l'", false},
        {"Il a dit - ", false},
        {"Il a dit : ", false},
        {"le mot \xAB ", false},
        // A sign inside a word, or followed by the next sign, ends no sentence.
        {"jean.", false},
        {"www.exemple.", false},
        {"Quoi?", false},
        {"Fin.\xAB ", false},
        {"Quoi ?!", false},
        {"Quoi ?! ", true},
        {"Eh bien... ", true},
        {"Eh bien...", false},
        {"Eh bien.\r\n", true},
        {"Oui !\t", true},
    };
    // The quotes make trailing spaces visible in a failure, and they often decide the result.
    for (const auto& c : cases)
        EXPECT_EQ(startsSentence(c.before), c.start) << '"' << c.before << '"';
}

// Only the case comes from the typed letters: "e" still gives "\xC9t\xE9" with its accents. A
// capital the word has of its own stays, as in "Paris" after "pa".
TEST(WordCaseTest, AChosenWordTakesTheCaseTheUserWrites) {
    const struct {
        std::string word, typed;
        bool sentenceStart;
        bool capitalsGoOn;
        std::string expected;
    } cases[] = {
        {"bonjour", "bon", false, false, "bonjour"},
        {"bonjour", "", true, false, "Bonjour"},
        {"bonjour", "Bon", false, false, "Bonjour"},
        {"bonjour", "BON", false, false, "BONJOUR"},
        {"bonjour", "B", false, false, "Bonjour"},
        {"\xE9t\xE9", "e", true, false, "\xC9t\xE9"},
        {"\x9C" "uvre", "", false, true, "\x8C" "UVRE"},
        {"\xE0", "", false, true, "\xC0"},
        {"l'", "", true, false, "L'"},
        {"Paris", "pa", false, false, "Paris"},
        {"peut-\xEAtre", "PEUT-", false, false, "PEUT-\xCATRE"},
        // One capital, the way "verrou" types the first letter of a sentence, asks for
        // no word in capitals; two do, and so does a text written in capitals.
        {"bonjour", "B", true, false, "Bonjour"},
        {"je", "J", true, false, "Je"},
        {"\xE9t\xE9", "\xC9", true, false, "\xC9t\xE9"},
        {"bonjour", "BO", true, false, "BONJOUR"},
        {"je", "", false, false, "je"},
        {"l\xE0", "L", false, true, "L\xC0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(casedWord(c.word, c.typed, c.sentenceStart, c.capitalsGoOn), c.expected)
            << c.word << " after " << c.typed;
}

// Single letters are passed over, since a lone capital proves nothing: "IL Y A " is decided by
// "IL", and "Bonjour, A " by "Bonjour". Without any such word the answer is false.
TEST(WordCaseTest, ATextInCapitalsIsToldByItsLastWordOfTwoLetters) {
    const struct {
        std::string before;
        bool capitals;
    } cases[] = {
        {"", false},
        {"MA S\x8CUR EST ", true},
        {"IL Y A ", true},
        {"IL Y A L'", true},
        {"Bonjour ", false},
        {"Bonjour, A ", false},
        {"Il a dit l'", false},
        {"\xC9T\xC9. ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(followsCapitals(c.before), c.capitals) << '"' << c.before << '"';
}

} // namespace
} // namespace letrano::scan
