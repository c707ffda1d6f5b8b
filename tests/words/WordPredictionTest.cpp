// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorBox.h"
#include "form/EventDispatcher.h"
#include "form/MainForm.h"
#include "settings/Settings.h"
#include "tests/support/FormDoubles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::form {
namespace {

using test::NoMasks;
using test::ErrorLog;

// One run of the program with its settings file in a folder of the test's own.
class ProgramRun {
public:
    ProgramRun(const std::string& settingsPath, bool predicting) {
        settings::Settings stored;
        stored.predictionMots = predicting;
        dispatcher.dispatch([&] { form.FormCreate(stored, settingsPath); });
        dispatcher.dispatch([this] { form.FormShow(); });
    }
    // The user types into the notepad, one key at a time.
    void type(std::string_view text) {
        for (const char c : text)
            dispatcher.dispatch([this, c] { form.notepad().typeText(std::string(1, c)); });
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            dispatcher.dispatch([this] { form.Timer1Timer(); });
    }
    void press() {
        dispatcher.dispatch([this] { form.FormClick(); });
    }
    const std::vector<std::string>& words() const { return form.keyboard().strip.words; }

    NoMasks masks;
    ErrorLog errors;
    MainForm form{masks};
    EventDispatcher dispatcher{form, errors};
};

class WordPredictionTest : public ::testing::Test {
protected:
    std::string settingsPath() const { return folder / "letrano.INI"; }
    std::string wordsPath() const { return folder / "letrano.MOTS"; }

    test::TempFolder folder{"words"};
};

TEST_F(WordPredictionTest, WordsTheUserFinishesAreOfferedInTheNextRun) {
    {
        ProgramRun run(settingsPath(), true);
        run.type("zorglub zorglub ");
        run.dispatcher.dispatch([&] { run.form.FormClose(); });
        EXPECT_TRUE(run.errors.shown.empty());
    }
    ASSERT_TRUE(std::filesystem::exists(wordsPath()));
    ProgramRun next(settingsPath(), true);
    next.type("Le zor");
    ASSERT_FALSE(next.words().empty());
    EXPECT_EQ(next.words().front(), "zorglub");
}

// Two runs on the same folders: the one that ends last keeps the other's words too.
TEST_F(WordPredictionTest, TwoRunsOnOneFolderKeepEachOthersWords) {
    {
        ProgramRun first(settingsPath(), true);
        ProgramRun second(settingsPath(), true);
        first.type("zorglub ");
        second.type("zygomatique ");
        first.dispatcher.dispatch([&] { first.form.FormClose(); });
        second.dispatcher.dispatch([&] { second.form.FormClose(); });
    }
    const std::string kept = test::readBytes(wordsPath());
    EXPECT_NE(kept.find("zorglub"), std::string::npos);
    EXPECT_NE(kept.find("zygomatique"), std::string::npos);
}

TEST_F(WordPredictionTest, WithTheOptionOffNoWordFileIsWrittenOrRead) {
    test::writeBytes(wordsPath(), "letrano-mots 1\nhorloge\t1\nmot\t1\t1\tzorglub\n");
    ProgramRun run(settingsPath(), false);
    run.type("zorglub ");
    EXPECT_TRUE(run.words().empty());
    run.dispatcher.dispatch([&] { run.form.FormClose(); });
    EXPECT_EQ(test::readBytes(wordsPath()), "letrano-mots 1\nhorloge\t1\nmot\t1\t1\tzorglub\n");
    EXPECT_EQ(test::namesIn(folder.path()),
              (std::vector<std::string>{"letrano.INI", "letrano.MOTS"}));
}

TEST_F(WordPredictionTest, ADamagedWordFileIsIgnoredAndTheTextGoesOn) {
    test::writeBytes(wordsPath(), "letrano-mots 1\nmot\tdeux\n\xFF\xFE");
    ProgramRun run(settingsPath(), true);
    run.type("Je voud");
    EXPECT_EQ(run.form.notepad().text(), "Je voud");
    ASSERT_FALSE(run.words().empty());
    EXPECT_EQ(run.words().front().substr(0, 4), "voud");
}

// The strip stays as it was while the scan is inside it, whatever happens to the text.
TEST_F(WordPredictionTest, TheStripWaitsWhileTheScanIsInsideIt) {
    ProgramRun run(settingsPath(), true);
    run.type("voud");
    const std::vector<std::string> offered = run.words();
    run.steps(2); // the rest blank, then "mots"
    ASSERT_EQ(run.form.keyboard().position, scan::kWordsSelector);
    run.press();
    run.type("ra");
    EXPECT_EQ(run.words(), offered);
    run.steps(1);
    EXPECT_EQ(run.form.keyboard().position, scan::kFirstWord);
    EXPECT_EQ(run.words(), offered);
    run.steps(static_cast<int>(offered.size()));
    EXPECT_EQ(run.form.keyboard().position, scan::kFirstRowSelector);
    EXPECT_NE(run.words(), offered);
}

// After a chosen word the strip offers the marks that would otherwise take "verrou" or a
// long walk; a mark takes the word's space and brings its own, and the next word starts a
// sentence after a full stop.
TEST_F(WordPredictionTest, MarksAreOfferedRightAfterAChosenWordOnly) {
    ProgramRun run(settingsPath(), true);
    run.type("Il pleut vraim");
    const auto choose = [&](const std::string& word) {
        const auto& words = run.words();
        const auto found = std::find(words.begin(), words.end(), word);
        ASSERT_NE(found, words.end()) << word;
        run.steps(1); // "mots" after the rest blank or the last choice
        ASSERT_EQ(run.form.keyboard().position, scan::kWordsSelector);
        run.press();
        run.steps(static_cast<int>(found - words.begin()) + 1);
        run.press();
    };
    run.steps(1);
    choose("vraiment");
    // The marks come after the words written French holds after "vraiment".
    const std::vector<std::string>& afterWord = run.words();
    ASSERT_GE(afterWord.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(afterWord.end() - 2, afterWord.end()),
              (std::vector<std::string>{".", ","}));
    EXPECT_EQ(std::count(afterWord.begin(), afterWord.end(), "."), 1);
    choose(".");
    EXPECT_EQ(run.form.notepad().text(), "Il pleut vraiment. ");
    EXPECT_TRUE(run.words().empty());
    run.type("ne");
    ASSERT_FALSE(run.words().empty());
    EXPECT_EQ(run.words().front().substr(0, 2), "Ne");
    // A space typed by the user is no chosen word's: no marks after it (the words French
    // writes after "ne" may still be offered).
    run.type(" ");
    const std::vector<std::string>& afterSpace = run.words();
    EXPECT_EQ(std::find(afterSpace.begin(), afterSpace.end(), "."), afterSpace.end());
    EXPECT_EQ(std::find(afterSpace.begin(), afterSpace.end(), ","), afterSpace.end());
}

// A word typed past keeps its place: a user who missed it (reading the strip costs
// effort) finds it where it was, and the strip after more letters is the one a run
// that never showed it offers for the same text.
TEST_F(WordPredictionTest, AWordTypedPastKeepsItsPlace) {
    ProgramRun run(settingsPath(), true);
    run.type("Il est b");
    const std::vector<std::string> first = run.words();
    ASSERT_EQ(first.size(), 6u);
    run.type("o");
    const test::TempFolder otherFolder{"words-fresh"};
    ProgramRun fresh((otherFolder.path() / "letrano.INI").string(), true);
    fresh.type("Il est bo");
    EXPECT_EQ(run.words(), fresh.words());
    int stillMatching = 0;
    for (const std::string& word : first) {
        if (word.starts_with("bo")) {
            ++stillMatching;
            EXPECT_NE(std::find(run.words().begin(), run.words().end(), word), run.words().end())
                << word;
        }
    }
    EXPECT_GT(stillMatching, 0);
}

// The words take a capital where a sentence starts and only there: a sign inside a
// word, an address's, starts none.
TEST_F(WordPredictionTest, WordsTakeACapitalWhereASentenceStartsOnly) {
    const struct {
        std::string text;
        bool capital;
    } cases[] = {
        {"jean.d", false},     {"www.exemple.d", false}, {"Bon...d", false},
        {"Quoi?!d", false},    {"Il pleut. d", true},    {"Quoi ?! d", true},
        {"Eh bien... d", true}, {"d", true},
    };
    for (const auto& c : cases) {
        ProgramRun run(settingsPath(), true);
        run.type(c.text);
        ASSERT_FALSE(run.words().empty()) << c.text;
        for (const std::string& word : run.words())
            EXPECT_EQ(word.front() == 'D', c.capital) << c.text << ": " << word;
    }
}

} // namespace
} // namespace letrano::form
