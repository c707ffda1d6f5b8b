// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "adaptive/AdaptiveLayout.h"
#include "tools/replay/AlwaysLoadedMasks.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/StateLines.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <string_view>

namespace letrano::adaptive {
namespace {

using scan::CaseMode;

// The program on the driver with "Clavier par fréquence" and "Clavier adaptatif"
// ticked, and the character keys worked by the switch as a user does.
class AdaptiveKeyboardTest : public ::testing::Test {
protected:
    explicit AdaptiveKeyboardTest(bool reinitialiser = true) {
        runner.useCharModelFile(LETRANO_CHAR_MODEL);
        runner.start();
        if (!reinitialiser)
            runner.runLine("menu Rinitialiseraprschoix1");
        runner.runLine("menu Clavierparfrquence1");
        runner.runLine("menu Clavieradaptatif1");
    }

    const scan::KeyboardState& keyboard() { return runner.form().keyboard(); }
    const std::string& text() { return runner.form().notepad().text(); }
    std::array<std::string, scan::kCharacterKeyCount> captions() { return keyboard().captions; }
    // The captions the keys show laid out for `before`, in the case shown.
    std::array<std::string, scan::kCharacterKeyCount> captionsFor(std::string_view before) {
        const scan::KeyLayout layout = layoutFor(model().next(before));
        std::array<std::string, scan::kCharacterKeyCount> shown;
        for (int button = 1; button <= scan::kCharacterKeyCount; ++button)
            shown[static_cast<std::size_t>(button - 1)] =
                keyboard().caseMode == CaseMode::Lower ? layout.lowerCaption(button)
                                                       : layout.upperCaption(button);
        return shown;
    }
    static const predict::CharModel& model() {
        static const predict::CharModel opened = predict::CharModel::open(LETRANO_CHAR_MODEL);
        return opened;
    }

    void putIn(std::string_view before) {
        runner.runLine("text " + replay::quotedText(before));
        runner.runLine("caret " + std::to_string(before.size()));
    }
    void stepTo(int position) {
        for (int steps = 0; keyboard().position != position; ++steps) {
            ASSERT_LT(steps, 2 * scan::kScanCount) << "never reached " << position;
            runner.runLine("tick Timer1");
        }
    }
    // Where the key or command showing `lower` in small letters lies now.
    int positionOf(std::string_view lower) {
        for (const scan::RowInfo& row : scan::rows()) {
            for (int p = row.firstKey; p <= row.lastKey; ++p) {
                if (keyboard().entry(p).lower == lower)
                    return p;
            }
        }
        ADD_FAILURE() << "no key " << lower;
        return scan::kRestBlank;
    }
    const scan::RowInfo& rowOf(int position) {
        for (const scan::RowInfo& row : scan::rows()) {
            if (position >= row.firstKey && position <= row.lastKey)
                return row;
        }
        return scan::rows().front();
    }
    void enterRowOf(std::string_view lower) {
        stepTo(rowOf(positionOf(lower)).selector);
        runner.runLine("click");
    }
    // From the row entered: on to the key, and a press.
    void pressInRow(std::string_view lower) {
        stepTo(positionOf(lower));
        runner.runLine("click");
    }
    void pressKey(std::string_view lower) {
        const int at = positionOf(lower);
        enterRowOf(lower);
        stepTo(at);
        runner.runLine("click");
    }

    replay::AlwaysLoadedMasks masks;
    std::ostringstream out;
    replay::ReplayRunner runner{masks, out};
};

TEST_F(AdaptiveKeyboardTest, EachCharacterTypedLaysTheKeysOutForTheNext) {
    EXPECT_EQ(captions(), captionsFor(""));
    for (const std::string_view letter : {"q", "u", "e", " "}) {
        pressKey(letter);
        EXPECT_EQ(captions(), captionsFor(text())) << text();
    }
    EXPECT_EQ(text(), "que ");
}

class AdaptiveRowTest : public AdaptiveKeyboardTest,
                        public ::testing::WithParamInterface<bool> {
protected:
    AdaptiveRowTest() : AdaptiveKeyboardTest(GetParam()) {}
};

// Without "Réinitialiser après choix" the scan stays in the row after a key: every key
// keeps its place until the scan leaves the row, and only then are they laid out anew.
TEST_P(AdaptiveRowTest, KeysKeepTheirPlacesWhileTheScanIsInsideARow) {
    const bool reinitialiser = GetParam();
    const auto before = captions();
    pressKey("e");
    EXPECT_EQ(text(), "e");
    if (reinitialiser) {
        EXPECT_EQ(captions(), captionsFor("e"));
        return;
    }
    ASSERT_LT(keyboard().position, scan::kCommandRowBlank);
    // On along the row: another key of it types what it showed.
    const int next = keyboard().position + 1;
    const std::string shown = before[static_cast<std::size_t>(keyboard().entry(next).button - 1)];
    runner.runLine("tick Timer1");
    EXPECT_EQ(captions(), before);
    runner.runLine("click");
    EXPECT_EQ(text(), "e" + (shown == "\xB7" ? std::string(" ") : shown));
    EXPECT_EQ(captions(), before);
    stepTo(scan::kFirstRowSelector);
    EXPECT_EQ(captions(), captionsFor(text()));
    EXPECT_NE(captions(), before);
}

INSTANTIATE_TEST_SUITE_P(Reinitialiser, AdaptiveRowTest, ::testing::Bool());

// "verrou" shows the capitals of the same keys, and types them; "maj/min" brings the
// small letters back; neither types a character, so no key moves.
TEST_F(AdaptiveKeyboardTest, CapitalsFollowTheCaseOnKeysThatStay) {
    putIn("Il est venu. ");
    const auto small = captions();
    struct Step {
        std::string_view command;
        CaseMode mode;
    };
    for (const Step& step : {Step{"verrou", CaseMode::Upper}, Step{"maj/min", CaseMode::Lower}}) {
        pressKey(step.command);
        EXPECT_EQ(keyboard().caseMode, step.mode);
        EXPECT_EQ(captions(), captionsFor("Il est venu. ")) << step.command;
    }
    EXPECT_EQ(captions(), small);
    pressKey("verrou");
    pressKey("l");
    EXPECT_EQ(text(), "Il est venu. L");
}

struct DeadKeyCase {
    std::string_view before;
    std::string_view first;  // typed, or the dead key, by its small letter
    std::string_view second;
    std::string_view typed;
};

class AdaptiveDeadKeyTest : public AdaptiveKeyboardTest,
                            public ::testing::WithParamInterface<DeadKeyCase> {};

// The dead key composes with the key after it wherever the two are, a press on the
// rest blank between them too. The key just pressed, still shown down on the rest
// blank, may get the dead key's place as the keys move: it is not then taken for the
// dead key held down ("r" after "vous avez " leaves "^" where "r" was).
TEST_P(AdaptiveDeadKeyTest, TheDeadKeyComposesOnlyWhenPressed) {
    const DeadKeyCase& c = GetParam();
    putIn(c.before);
    pressKey(c.first);
    ASSERT_EQ(keyboard().position, scan::kRestBlank);
    runner.runLine("click");
    pressKey(c.second);
    EXPECT_EQ(text(), std::string(c.before) + std::string(c.typed));
    EXPECT_FALSE(keyboard().circumflexPending);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AdaptiveDeadKeyTest,
    ::testing::Values(DeadKeyCase{"la f", "^", "e", "\xEA"}, DeadKeyCase{"le ch", "^", "a", "\xE2"},
                      DeadKeyCase{"que vous avez ", "r", "e", "re"}));

// From the page of signs a sign brings back the letters laid out for the text, even
// while the scan stays inside the row.
TEST_P(AdaptiveRowTest, ASignBringsBackTheLettersLaidOut) {
    putIn("mon adresse ");
    const auto letters = captions();
    pressKey(scan::kSignsKey);
    enterRowOf("@");
    pressInRow("@");
    EXPECT_EQ(text(), "mon adresse @");
    EXPECT_EQ(keyboard().layout, keyboard().lettersPage);
    EXPECT_EQ(captions(), GetParam() ? captionsFor("mon adresse @") : letters);
}

TEST(AdaptiveOptionTest, ItActsOnlyWithTheFrequencyKeyboardAndTheModel) {
    replay::AlwaysLoadedMasks masks;
    std::ostringstream out;
    struct Case {
        bool model;
        std::string_view lines;
        std::string_view shown;
    };
    for (const Case& c : {
             Case{true, "menu Clavieradaptatif1\nadaptive",
                  "adaptive Clavieradaptatif1=off/disabled model=none\n"},
             Case{false, "menu Clavierparfrquence1\nmenu Clavieradaptatif1\nadaptive",
                  "adaptive Clavieradaptatif1=on/enabled model=none\n"},
             Case{true,
                  "menu Clavierparfrquence1\nmenu Clavieradaptatif1\nmenu Clavierparfrquence1\nadaptive",
                  "adaptive Clavieradaptatif1=on/disabled model=loaded\n"},
         }) {
        replay::ReplayRunner runner{masks, out};
        if (c.model)
            runner.useCharModelFile(LETRANO_CHAR_MODEL);
        runner.start();
        const auto before = out.str().size();
        std::istringstream lines{std::string(c.lines)};
        for (std::string line; std::getline(lines, line);)
            runner.runLine(line);
        EXPECT_EQ(out.str().substr(before), c.shown) << c.lines;
        // The keys are the first keyboard's, or the frequency keyboard's as it is.
        const scan::KeyLayout* fixed = c.lines.ends_with("Clavierparfrquence1\nadaptive") ||
                                               c.lines.starts_with("menu Clavieradaptatif1")
                                           ? &scan::KeyLayout::azerty()
                                           : &scan::KeyLayout::frequency();
        EXPECT_EQ(runner.form().keyboard().layout, fixed) << c.lines;
    }
}

} // namespace
} // namespace letrano::adaptive
