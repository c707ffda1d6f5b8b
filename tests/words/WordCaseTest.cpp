// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordCase.h"

#include <gtest/gtest.h>

#include <string>

namespace letrano::scan {
namespace {

// Two tables fix when a sentence starts and how a chosen word is cased to fit. Each row goes
// through EXPECT_EQ, so a failing row prints its input and the later rows still run. Characters
// beyond ASCII are single Windows-1252 bytes: \x85 is the ellipsis, \xAB the opening guillemet. In
// the first table a dash or guillemet decides nothing alone; what stands before it does.
TEST(WordCaseTest, SentencesStartAfterTheirEndMarksOnly) {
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(startsSentence(c.before), c.start) << '"' << c.before << '"';
}

// Capitals already typed set the pattern: "BON" gives "BONJOUR", while a lone "B" gives only
// "Bonjour". A sentence start capitalises even after a small "e", and "Paris" keeps its own
// capital after "pa".
TEST(WordCaseTest, AChosenWordTakesTheCaseTheUserWrites) {
    const struct {
        std::string word, typed;
        bool sentenceStart;
        CaseMode mode;
        std::string expected;
    } cases[] = {
        {"bonjour", "bon", false, CaseMode::Lower, "bonjour"},
        {"bonjour", "", true, CaseMode::Lower, "Bonjour"},
        {"bonjour", "Bon", false, CaseMode::Lower, "Bonjour"},
        {"bonjour", "BON", false, CaseMode::Lower, "BONJOUR"},
        {"bonjour", "B", false, CaseMode::Lower, "Bonjour"},
        {"\xE9t\xE9", "e", true, CaseMode::Lower, "\xC9t\xE9"},
        {"\x9C" "uvre", "", false, CaseMode::Upper, "\x8C" "UVRE"},
        {"\xE0", "", false, CaseMode::Upper, "\xC0"},
        {"l'", "", true, CaseMode::Lower, "L'"},
        {"Paris", "pa", false, CaseMode::Lower, "Paris"},
        {"peut-\xEAtre", "PEUT-", false, CaseMode::Lower, "PEUT-\xCATRE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(casedWord(c.word, c.typed, c.sentenceStart, c.mode), c.expected)
            << c.word << " after " << c.typed;
}

} // namespace
} // namespace letrano::scan
