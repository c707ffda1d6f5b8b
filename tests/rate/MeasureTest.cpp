// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/Measure.h"

#include "notepad/Cp1252.h"
#include "scan/KeyLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace letrano::rate {
namespace {

RateOptions withOptions(bool predict, bool frequency, bool learn = false, int speed = 20) {
    RateOptions options;
    options.predict = predict;
    options.frequency = frequency;
    options.learn = learn;
    options.speed = speed;
    return options;
}

// Counts worked out from the scan rules: the first step brings the scan from nowhere to
// the rest blank, the next to "ligne 1"; a press enters the row, the steps along it
// reach the key, a press types it and the scan is back at the rest blank.
struct Count {
    const char* name;
    std::string utf8;
    RateOptions options;
    std::int64_t steps;
    std::int64_t presses;
    int stepInterval;
};

class CountTest : public ::testing::TestWithParam<Count> {};

TEST_P(CountTest, CountsTheStepsAndPressesOfTheCheapestWay) {
    const Count& c = GetParam();
    const RateFigures figures = measure(textToType(c.utf8), c.options);
    EXPECT_EQ(figures.steps, c.steps);
    EXPECT_EQ(figures.presses, c.presses);
    EXPECT_EQ(figures.stepInterval, c.stepInterval);
    EXPECT_TRUE(figures.exact);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CountTest,
    ::testing::Values(
        // "ligne 1", then "a" one step into the row.
        Count{"FirstKey", "a", withOptions(false, false), 3, 2, 500},
        Count{"SlowerScan", "a", withOptions(false, false, false, 10), 3, 2, 1000},
        // "ligne 2" for "a", first of its row on the frequency keyboard.
        Count{"FrequencyKeyboard", "a", withOptions(false, true), 4, 2, 500},
        // "verrou", 5 steps down to "ligne 4" and 5 along it, then "A".
        Count{"Capital", "A", withOptions(false, false), 12, 4, 500},
        // The capitals stay: "Z" costs only its own steps.
        Count{"RunOfCapitals", "AZ", withOptions(false, false), 15, 6, 500},
        // "^" at the end of "ligne 1", then "a".
        Count{"Circumflex", "\xC3\xA2", withOptions(false, false), 15, 4, 500},
        // "verrou", "¨", "maj/min", then "e".
        Count{"Diaeresis", "\xC3\xAB", withOptions(false, false), 33, 8, 500},
        Count{"LineBreak", "\n", withOptions(false, false), 7, 2, 500},
        // The signs key, the last of "ligne 5" (18 steps), then "@", second on the page.
        Count{"SignOfThePage", "@", withOptions(false, true), 22, 4, 500},
        // After the sign the letters are back: "a" costs its own steps.
        Count{"LetterAfterASign", "@a", withOptions(false, true), 25, 6, 500}),
    [](const ::testing::TestParamInfo<Count>& info) { return info.param.name; });

struct Likeliest {
    std::string_view before;
    std::string_view next; // the character the model expects most after `before`
};

class AdaptiveRateTest : public ::testing::TestWithParam<Likeliest> {};

// With "Clavier adaptatif" the keys move after each character: the user finds the one
// expected most on the first key of "ligne 1", one step to the row and one along it.
TEST_P(AdaptiveRateTest, TheLikeliestNextCharacterTakesTheFirstKeysSteps) {
    RateOptions options = withOptions(false, true);
    options.adaptive = true;
    const RateFigures before = measure(textToType(std::string(GetParam().before)), options);
    const RateFigures after =
        measure(textToType(std::string(GetParam().before) + std::string(GetParam().next)), options);
    EXPECT_TRUE(after.exact);
    EXPECT_EQ(after.unplannedErasures, 0);
    EXPECT_EQ(after.steps - before.steps, 2);
    EXPECT_EQ(after.presses - before.presses, 2);
}

INSTANTIATE_TEST_SUITE_P(Texts, AdaptiveRateTest,
                         ::testing::Values(Likeliest{"q", "u"}, Likeliest{"aujourd", "'"},
                                           Likeliest{"il fait beau", "c"}));

struct Untypable {
    const char* name;
    std::string utf8;
    bool frequency;
    std::string untypable;
};

constexpr const char* kAddressDateAndSum =
    "jean.dupont@exemple.fr, le 12/03 \xC3\xA0 20 \xC2\xB0""C : 3 + 4 = 7";

// The text came out exact but for `untypable`, each put in once, with no erasure.
void expectExactBut(const RateFigures& figures, const std::string& untypable) {
    EXPECT_EQ(figures.untypable, untypable);
    EXPECT_EQ(figures.exact, untypable.empty());
    EXPECT_EQ(figures.unplannedErasures, 0);
}

class UntypableTest : public ::testing::TestWithParam<Untypable> {};

TEST_P(UntypableTest, PutsInWhatNoKeyTypesAndListsItOnce) {
    const Untypable& c = GetParam();
    const TextToType text = textToType(c.utf8);
    expectExactBut(measure(text, withOptions(false, c.frequency)), c.untypable);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UntypableTest,
    ::testing::Values(
        Untypable{"GuillemetsAndEuroOnTheFirstKeyboard",
                  "\xC2\xAB x \xC2\xBB 5 \xE2\x82\xAC \xC2\xAB", false, "\xAB\xBB\x80"},
        Untypable{"GuillemetsAndEuroOnTheFrequencyKeyboard",
                  "\xC2\xAB x \xC2\xBB 5 \xE2\x82\xAC \xC2\xAB", true, ""},
        // The dead key types nothing of its own.
        Untypable{"Circumflex", "a^b", false, "^"},
        Untypable{"BeyondTheCodePage", "x\xE2\x86\x92y\xE2\x86\x92", true, "?"},
        Untypable{"AddressDateAndSumOnTheFirstKeyboard", kAddressDateAndSum, false, "@"},
        Untypable{"AddressDateAndSumOnTheFrequencyKeyboard", kAddressDateAndSum, true, ""},
        // "µ" is the capital of "*" on the first keyboard; on the frequency keyboard it
        // and "³" share the key that holds the dead key on the letters' page.
        Untypable{"UnitOnTheFirstKeyboard", "5 \xC2\xB5s", false, ""},
        Untypable{"UnitOnTheFrequencyKeyboard", "5 \xC2\xB5s", true, ""},
        Untypable{"CubeOnTheFirstKeyboard", "x\xC2\xB3 y", false, "\xB3"},
        Untypable{"CubeOnTheFrequencyKeyboard", "x\xC2\xB3 y", true, ""},
        Untypable{"CubeAndTheRestOnTheFirstKeyboard", "\xC2\xB3, 5 \xC2\xB5s et 2\xC2\xB3.",
                  false, "\xB3"}),
    [](const ::testing::TestParamInfo<Untypable>& info) { return info.param.name; });

// Whatever key of the page of signs types a sign, the letters that follow it come out
// as they would after a letter: no sign leaves the dead key of the letters' page armed.
TEST(PageOfSignsTest, EverySignIsFollowedByTheLettersAsTyped) {
    const scan::KeyLayout& signs = scan::KeyLayout::frequencySigns();
    for (int position = 0; position < scan::kScanCount; ++position) {
        const scan::ScanEntry& key = signs.entry(position);
        if (key.kind != scan::EntryKind::Character || key.button == signs.pageKeyButton())
            continue;
        for (const std::string_view sign : {key.lower, key.upper}) {
            const std::string utf8 = notepad::cp1252ToUtf8(sign) + "se as";
            SCOPED_TRACE(utf8);
            expectExactBut(measure(textToType(utf8), withOptions(false, true)), "");
        }
    }
}

struct Ligature {
    const char* name;
    std::string utf8;
    RateOptions options;
    std::string untypable;
};

void PrintTo(const Ligature& c, std::ostream* out) {
    *out << c.name;
}

class LigatureTest : public ::testing::TestWithParam<Ligature> {};

TEST_P(LigatureTest, ReachesAWordThroughTheLettersOfALigatureNoKeyTypes) {
    const Ligature& c = GetParam();
    expectExactBut(measure(textToType(c.utf8), c.options), c.untypable);
}

// The first keyboard has no "œ" or "æ" key. The strip offers "sœur" only once "soe" is
// typed, "œil" once "oe" is, and capitals while the keyboard is in them.
INSTANTIATE_TEST_SUITE_P(
    Texts, LigatureTest,
    ::testing::Values(
        Ligature{"ASmallOne", "ma s\xC5\x93ur", withOptions(true, false), ""},
        Ligature{"AfterAnElision", "l'\xC5\x93il", withOptions(true, false), ""},
        Ligature{"ACapitalAtASentenceStart", "\xC5\x92uvre compl\xC3\xA8te.",
                 withOptions(true, false), ""},
        // "C" typed with the keys leaves them in capitals: the small letters come back
        // before "oe", for the strip to offer "Cœur".
        Ligature{"AfterACapital", "Oui. C\xC5\x93ur bris\xC3\xA9.", withOptions(true, false), ""},
        Ligature{"InCapitals", "MA S\xC5\x92UR EST L\xC3\x80", withOptions(true, false), ""},
        // No word goes on from "qoe" or "qae": both are put in directly.
        Ligature{"NoWordWritesThem", "q\xC5\x93q q\xC3\xA6q", withOptions(true, false), "\x9C\xE6"},
        Ligature{"NoStrip", "ma s\xC5\x93ur", withOptions(false, false), "\x9C"},
        // The frequency keyboard types it with its own key.
        Ligature{"ItsKey", "ma s\xC5\x93ur", withOptions(true, true), ""}),
    [](const ::testing::TestParamInfo<Ligature>& info) { return info.param.name; });

TEST(LigatureLeadInTest, CountsOnlyOnAWordTheFirstLetterDoesNotPassOver) {
    // Learnt in both cases, "Œ" and "œ" are one word to the strip: once "o" shows "Œ",
    // typing "e" passes over "œ" too, so "oe" is no way to "œ".
    const TextToType text =
        textToType("\xC5\x92 \xC5\x92 \xC5\x92. \xC5\x93 \xC5\x93 \xC5\x93. Mais \xC5\x92");
    const RateFigures figures = measure(text, withOptions(true, false, true));
    EXPECT_EQ(figures.unplannedErasures, 0);
}

// "’" after an elision has no stand-in: "'" typed for it would stay in the text, since
// the word chosen after an elision replaces none of it. On the first keyboard it is put
// in; on the frequency keyboard its page of signs types it.
TEST(ApostropheTest, TheTypographicApostropheAfterAnElisionIsTypedOrPutIn) {
    const TextToType text = textToType("il n\xE2\x80\x99" "est pas. il n\xE2\x80\x99" "est pas.");
    const RateFigures first = measure(text, withOptions(true, false));
    EXPECT_EQ(first.untypable, "\x92");
    EXPECT_EQ(first.unplannedErasures, 0);
    const RateFigures frequency = measure(text, withOptions(true, true));
    EXPECT_TRUE(frequency.exact);
    EXPECT_EQ(frequency.unplannedErasures, 0);
}

TEST(LearningTest, OnlyALearningPredictorOffersAWordSoonerTheSecondTime) {
    const TextToType text = textToType("Quincampoix, puis Quincampoix, enfin Quincampoix.");
    const RateFigures fixed = measure(text, withOptions(true, false));
    const RateFigures again = measure(text, withOptions(true, false));
    const RateFigures learning = measure(text, withOptions(true, false, true));
    EXPECT_EQ(again.steps, fixed.steps);
    EXPECT_LT(learning.steps, fixed.steps);
    EXPECT_TRUE(learning.exact);
}

} // namespace
} // namespace letrano::rate
