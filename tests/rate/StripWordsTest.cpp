// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/StripWords.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace letrano::rate {

// gtest finds this by argument-dependent lookup, which doesn't search an unnamed namespace nested
// in the type's own, so it stays outside the one below.
void PrintTo(const WordMove& m, std::ostream* out) {
    *out << "{" << m.index << ", " << m.covered << ", erase=" << m.eraseSpace
         << ", taken=" << m.spaceTaken << "}";
}

namespace {

struct Case {
    const char* name;
    std::vector<std::string> words;
    std::size_t replaced;
    std::string written;
    std::string text;
    // Compared whole and in strip order; empty when no word fits. `covered` counts from the start
    // of the text, not from the end of `written`.
    std::vector<WordMove> moves;
    // Letters typed after `written` in place of one the text has, as "oe" for the ligature. A word
    // that replaces fewer letters than this gives no move.
    std::size_t standIns = 0;
};

class StripWordsTest : public ::testing::TestWithParam<Case> {};

TEST_P(StripWordsTest, FindsTheWordsTheTextGoesOnWithAndTheirRepair) {
    const Case& c = GetParam();
    scan::WordStrip strip;
    strip.words = c.words;
    strip.replaced = c.replaced;
    EXPECT_EQ(wordMoves(strip, c.written, c.text, c.standIns), c.moves);
}

// "je v" typed, the strip offering "veux" and "vais" for the "v".
Case goingOn(const char* name, std::string text, std::vector<WordMove> moves) {
    // The word replaces the "v", so "je " and "vais" cover 3 + 4 = 7 characters, and 8 when the
    // space after the word is also the text's.
    return {name, {"veux", "vais"}, 1, "je v", std::move(text), std::move(moves)};
}

// Each name becomes part of a test's name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Strips, StripWordsTest,
    ::testing::Values(
        goingOn("ItsSpaceIsTheTexts", "je vais bien", {{1, 8, false, false}}),
        goingOn("APeriodTakesItsSpace", "je vais.", {{1, 7, false, true}}),
        goingOn("ACommaTakesItsSpace", "je vais, oui", {{1, 7, false, true}}),
        // The period typed next would take the text's own space: it goes and comes back.
        goingOn("ASpaceBeforeAPeriod", "je vais .", {{1, 7, true, false}}),
        goingOn("ALineBreak", "je vais\r\nbien", {{1, 7, true, false}}),
        goingOn("TheEndOfTheText", "je vais", {{1, 7, true, false}}),
        goingOn("ALongerWord", "je vaisselle", {{1, 7, true, false}}),
        goingOn("AnExclamationMark", "je vais!", {{1, 7, true, false}}),
        goingOn("NeitherWord", "je viens", {}),
        Case({"AClosingBracketTakesItsSpace", {"vais"}, 1, "(je v", "(je vais) oui",
              {{0, 8, false, true}}}),
        Case({"AnElisionBringsNoSpace", {"le", "l'"}, 0, "", "l'eau", {{1, 2, false, false}}}),
        Case({"CaseCounts", {"Vais", "VAIS"}, 1, "je v", "je vais", {}}),
        Case({"BothWordsFit", {"vais", "vaisselle"}, 1, "je v", "je vaisselle est",
              {{0, 7, true, false}, {1, 13, false, false}}}),
        // "ma soe" typed for "ma sœur": the word replaces the "oe" with the rest.
        Case({"TheLettersOfALigature", {"s\x9Curs", "s\x9Cur"}, 3, "ma s", "ma s\x9Cur est",
              {{1, 8, false, false}}, 2}),
        Case({"AWordThatKeepsSomeOfThem", {"\x9Cur"}, 1, "ma s", "ma s\x9Cur est", {}, 2}),
        Case({"AWordThatStopsBeforeTheLigature", {"s", "s\x9Cur"}, 2, "ma s", "ma s\x9Cur",
              {{1, 7, true, false}}, 1})),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace letrano::rate
