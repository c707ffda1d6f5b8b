// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/LigatureLetters.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace letrano::rate {

void PrintTo(const LettersForLigature& l, std::ostream* out) {
    *out << "{at " << l.at << ", " << l.letters << " letters}";
}

namespace {

using scan::CaseMode;

struct Case {
    const char* name;
    std::string written;
    std::string text;
    CaseMode mode;
    std::optional<LettersForLigature> expected;
};

class LettersForLigatureTest : public ::testing::TestWithParam<Case> {};

TEST_P(LettersForLigatureTest, TellsTheLettersThatStandForALigatureFromATypingError) {
    const Case& c = GetParam();
    EXPECT_EQ(lettersForLigature(c.written, c.text, c.mode), c.expected);
}

// "ma sœur", "MA SŒUR", "Œuvre" and "ex æquo" in Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Texts, LettersForLigatureTest,
    ::testing::Values(
        Case{"TheFirstLetter", "ma so", "ma s\x9Cur", CaseMode::Lower, {{4, 1}}},
        Case{"BothLetters", "ma soe", "ma s\x9Cur", CaseMode::Lower, {{4, 2}}},
        Case{"MoreThanItsLetters", "ma soeu", "ma s\x9Cur", CaseMode::Lower, std::nullopt},
        Case{"TheLettersTheWrongWayRound", "ma se", "ma s\x9Cur", CaseMode::Lower, std::nullopt},
        Case{"OnlyTheTextsStart", "ma s", "ma s\x9Cur", CaseMode::Lower, std::nullopt},
        Case{"CapitalsWhileTheKeyboardIsInThem", "MA SOE", "MA S\x8CUR", CaseMode::Upper, {{4, 2}}},
        Case{"SmallLettersWhileTheKeyboardIsInCapitals", "ma so", "ma s\x9Cur", CaseMode::Upper,
             std::nullopt},
        // At a sentence start the strip gives the capital.
        Case{"SmallLettersForACapital", "o", "\x8Cuvre", CaseMode::Lower, {{0, 1}}},
        Case{"TheOtherLigature", "ex a", "ex \xE6quo", CaseMode::Lower, {{3, 1}}},
        // A plain letter for an accented one is typed and its word chosen in one move.
        Case{"AnAccentedLetter", "cafe", "caf\xE9", CaseMode::Lower, std::nullopt},
        Case{"PastTheTextsEnd", "ma s\x9Curs", "ma s\x9Cur", CaseMode::Lower, std::nullopt}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace letrano::rate
