// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/Measure.h"

#include "scan/KeyLayout.h"
#include "scan/LetterStrip.h"
#include "scan/WordStrip.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace letrano::rate {
namespace {

using scan::EntryKind;
using scan::KeyboardState;

RateOptions withOptions(bool predict, bool frequency, bool letters) {
    RateOptions options;
    options.predict = predict;
    options.frequency = frequency;
    options.letters = letters;
    return options;
}

bool onKind(const KeyboardState& keyboard, EntryKind kind) {
    return keyboard.entry(keyboard.position).kind == kind;
}

bool onCommand(const KeyboardState& keyboard, std::string_view name) {
    return onKind(keyboard, EntryKind::Command) && keyboard.lowerEntry() == name;
}

// The key of the frequency keyboard just before its signs key, which a late press turns
// into the signs key.
int beforeSignsKey() {
    const scan::KeyLayout& layout = scan::KeyLayout::frequency();
    for (int p = 1; p < scan::kScanCount; ++p) {
        if (layout.entry(p).button == layout.pageKeyButton())
            return p - 1;
    }
    return 0;
}

std::string beforeSignsKeyText() {
    return std::string(scan::KeyLayout::frequency().entry(beforeSignsKey()).lower) + "ase";
}

// One press lands on the entry after the one it was aimed at; the user puts right what
// that did, and the text still comes out exact, for more steps.
struct OneSlip {
    const char* name;
    std::string utf8;
    RateOptions options;
    Slips::Aim aim;
    bool erases;        // a wrong character went in and was erased
    bool waits = false; // for the browsing caret, which only "parcours" sets off
};

void PrintTo(const OneSlip& c, std::ostream* out) {
    *out << c.name;
}

class OneSlipTest : public ::testing::TestWithParam<OneSlip> {};

TEST_P(OneSlipTest, IsPutRightAndTheTextComesOutExact) {
    const OneSlip& c = GetParam();
    const TextToType text = textToType(c.utf8);
    const RateFigures steady = measure(text, c.options);
    const RateFigures slipping = measure(text, c.options, Slips::firstAimedAt(c.aim));
    EXPECT_EQ(slipping.slips, 1);
    EXPECT_TRUE(slipping.exact);
    EXPECT_GT(slipping.steps, steady.steps);
    EXPECT_EQ(slipping.unplannedErasures > 0, c.erases);
    EXPECT_EQ(slipping.browseSteps > 0, c.waits);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OneSlipTest,
    ::testing::Values(
        // "ligne 2" for "ligne 1": the user waits for the row to end and goes on.
        OneSlip{"RowSelector", "bonjour", withOptions(false, false, false),
                [](const KeyboardState& k) { return onKind(k, EntryKind::RowSelector); }, false},
        // "ligne 5" is followed by the rest blank, which does nothing.
        OneSlip{"LastRowSelector", "\xC3\xA9t\xC3\xA9", withOptions(false, false, false),
                [](const KeyboardState& k) { return k.position == 64; }, false},
        OneSlip{"Key", "bonjour", withOptions(false, false, false),
                [](const KeyboardState& k) { return onKind(k, EntryKind::Character); }, true},
        // After the last key of a row comes "ligne 1": the press enters that row.
        OneSlip{"LastKeyOfARow", "$ a", withOptions(false, false, false),
                [](const KeyboardState& k) { return k.lowerEntry() == "$"; }, false},
        // "p" for "^": the dead key is armed, and the vowel typed to disarm it erased.
        OneSlip{"OntoTheDeadKey", "pas", withOptions(false, false, false),
                [](const KeyboardState& k) { return k.lowerEntry() == "p"; }, true},
        // "verrou" for "parcours": the caret browses from the start of the text, and the
        // user waits for it to reach the end before going on.
        OneSlip{"OntoBrowsing", "il dit. Non.", withOptions(false, false, false),
                [](const KeyboardState& k) { return onCommand(k, "verrou"); }, false, true},
        // "maj/min" for "espace": a space in capitals.
        OneSlip{"OntoTheSpaceInCapitals", "Il a", withOptions(false, false, false),
                [](const KeyboardState& k) { return onCommand(k, "maj/min"); }, true},
        OneSlip{"OntoTheSignsKey", beforeSignsKeyText(), withOptions(false, true, false),
                [](const KeyboardState& k) { return k.position == beforeSignsKey(); }, false},
        OneSlip{"StripWord", "je suis dans la maison de mes parents",
                withOptions(true, false, false),
                [](const KeyboardState& k) { return onKind(k, EntryKind::Word); }, true},
        // "mots" for "lettres": the user waits out the letters.
        OneSlip{"WordsSelector", "je suis dans la maison de mes parents",
                withOptions(true, false, true),
                [](const KeyboardState& k) { return k.position == scan::kWordsSelector; }, false},
        OneSlip{"ProbableLetter", "je suis dans la maison de mes parents",
                withOptions(true, true, true),
                [](const KeyboardState& k) { return onKind(k, EntryKind::Letter); }, true}),
    [](const ::testing::TestParamInfo<OneSlip>& info) { return info.param.name; });

constexpr const char* kSentences = "Bonjour docteur, je vous \xC3\xA9"
                                   "cris pour le rendez-vous de jeudi. "
                                   "Mon fr\xC3\xA8re viendra avec moi \xC3\xA0 9 h 30.";

TEST(SlipDrawsTest, ASeedGivesTheSameFiguresAndAnotherSeedOthers) {
    const TextToType text = textToType(kSentences);
    RateOptions options = withOptions(true, true, true);
    options.slip = 0.1;
    options.seed = 3;
    const RateFigures first = measure(text, options);
    const RateFigures again = measure(text, options);
    options.seed = 4;
    const RateFigures other = measure(text, options);
    EXPECT_GT(first.slips, 0);
    EXPECT_EQ(again.steps, first.steps);
    EXPECT_EQ(again.presses, first.presses);
    EXPECT_EQ(again.slips, first.slips);
    EXPECT_NE(other.steps, first.steps);
    EXPECT_TRUE(first.exact);
    EXPECT_TRUE(other.exact);
}

// Slipping draws of its own: with no slip, a user who overlooks misses the same offers.
TEST(SlipDrawsTest, NoSlipLeavesTheFiguresAsTheyWere) {
    const TextToType text = textToType(kSentences);
    RateOptions options = withOptions(true, true, true);
    options.overlook = 0.3;
    const RateFigures before = measure(text, options, Slips());
    options.slip = 0;
    const RateFigures none = measure(text, options);
    EXPECT_EQ(none.steps, before.steps);
    EXPECT_EQ(none.presses, before.presses);
    EXPECT_EQ(none.slips, 0);
    EXPECT_EQ(none.unplannedErasures, 0);
}

} // namespace
} // namespace letrano::rate
