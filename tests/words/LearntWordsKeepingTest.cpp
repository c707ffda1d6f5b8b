// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/CharModel.h"
#include "predict/UserModelFile.h"
#include "tests/support/DriverInFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include <unistd.h>

namespace letrano::replay {
namespace {

namespace fs = std::filesystem;

// A word is learnt as the space after it comes.
constexpr const char* kWord = "type \"zygomatique\"\ntype \" \"";
constexpr const char* kTyped = "menu Prdictiondemots1\ntype \"zygomatique\"\ntype \" \"";
// A minute and a change: the learnt words are written.
constexpr const char* kMinuteLater = "wait 61000\ntype \"x\"";

// The program on the driver, its files in a folder of the test's own.
class LearntWordsKeepingTest : public test::DriverInFolder {
protected:
    LearntWordsKeepingTest() : DriverInFolder("learnt") {}
    std::string wordsPath() const { return folder / "letrano.MOTS"; }
    bool wordsKept() const {
        return fs::is_regular_file(wordsPath()) &&
               test::readBytes(wordsPath()).find("zygomatique") != std::string::npos;
    }
};

// "Quitter" writes no settings, but what the user taught the program stays.
TEST_F(LearntWordsKeepingTest, QuitterKeepsTheWordsOfAShortSession) {
    start();
    run(kTyped);
    EXPECT_EQ(run("answer non\nmenu Quitter1"), "confirm: Enregistrer les modifications dans Sans titre? -> non\nexit\n");
    EXPECT_TRUE(wordsKept());
    EXPECT_FALSE(fs::exists(folder / "letrano.INI"));
}

// With the character model, what it learnt of the user's text is kept beside the words,
// for the user alone; without it, no such file is made.
TEST_F(LearntWordsKeepingTest, TheModelsLettersAreKeptBesideTheWordsForTheUserAlone) {
    const predict::CharModel model = predict::CharModel::open(LETRANO_CHAR_MODEL);
    for (const bool withModel : {false, true}) {
        SCOPED_TRACE(withModel);
        fs::remove_all(folder / "letrano.LETTRES");
        ReplayRunner session{masks, out};
        session.start(folder / "letrano.INI");
        if (withModel)
            session.form().words().useCharModel(&model);
        for (const char* line : {"menu Prdictiondemots1", "type \"zygomatique\"", "type \" \"",
                                 "answer non", "menu Quitter1"})
            session.runLine(line);
        const fs::path letters = folder / "letrano.LETTRES";
        EXPECT_EQ(fs::exists(letters), withModel);
        if (withModel) {
            EXPECT_EQ(test::readBytes(letters), "zygomatique ");
            EXPECT_EQ(fs::status(letters).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write);
        }
    }
}

TEST_F(LearntWordsKeepingTest, ADamagedLettersFileGivesWhatTextItHoldsAndIsWrittenAnew) {
    const predict::CharModel model = predict::CharModel::open(LETRANO_CHAR_MODEL);
    test::writeBytes(folder / "letrano.LETTRES", std::string("\0\xFFZo\xE9 ", 6));
    start();
    runner.form().words().useCharModel(&model);
    run("menu Prdictiondemots1\ntype \"Zo\"");
    EXPECT_GT(runner.form().words().userLetters().after("Zo").size(), 0u);
    run("type \"\\xE9\"\ntype \" \"\nanswer non\nmenu Quitter1");
    EXPECT_EQ(test::readBytes(folder / "letrano.LETTRES"), std::string("\0\xFFZo\xE9 Zo\xE9 ", 10));
}

TEST_F(LearntWordsKeepingTest, ALettersFileThatCannotBeWrittenCostsNotTheWords) {
    const predict::CharModel model = predict::CharModel::open(LETRANO_CHAR_MODEL);
    fs::create_directories(fs::path(folder / "letrano.LETTRES") / "dedans");
    start();
    runner.form().words().useCharModel(&model);
    run(kTyped);
    EXPECT_THROW(runner.form().words().saveModel(), predict::UserModelWriteFailure);
    EXPECT_TRUE(wordsKept());
}

struct WriteFault {
    const char* name;
    // Puts the fault in the way of the file, or says why this process writes anyway.
    std::function<void(const fs::path& words, std::string& skipReason)> make;
    std::function<void(const fs::path& words)> undo;
};

void PrintTo(const WriteFault& fault, std::ostream* out) { *out << fault.name; }

const WriteFault kWriteFaults[] = {
    {"a folder in its place",
     [](const fs::path& words, std::string&) { fs::create_directories(words / "dedans"); },
     [](const fs::path& words) { fs::remove_all(words); }},
    {"a read-only file",
     [](const fs::path& words, std::string& skipReason) {
         test::writeBytes(words, "letrano-mots 1\nhorloge\t0\n");
         fs::permissions(words, fs::perms::owner_read);
         if (::geteuid() == 0)
             skipReason = "the super-user writes a read-only file all the same";
     },
     [](const fs::path& words) { fs::permissions(words, fs::perms::owner_write, fs::perm_options::add); }},
};

class LearntWordsFaultTest : public LearntWordsKeepingTest,
                             public ::testing::WithParamInterface<WriteFault> {};

// A minute's save that fails is said once in the caption and typing goes on; the next
// minute with a change tries again, and a save that succeeds takes the word away.
TEST_P(LearntWordsFaultTest, AFailedSaveIsToldInTheCaptionAndTriedAgain) {
    std::string skipReason;
    GetParam().make(wordsPath(), skipReason);
    if (!skipReason.empty())
        GTEST_SKIP() << skipReason;
    start();
    run(kTyped);
    EXPECT_EQ(run(kMinuteLater),
              "title: Letrano - Sans titre - mots appris non enregistrés : Accès refusé\n");
    EXPECT_EQ(run(kMinuteLater), "");
    EXPECT_FALSE(wordsKept());

    GetParam().undo(wordsPath());
    EXPECT_EQ(run(kMinuteLater), "title: Letrano - Sans titre\n");
    EXPECT_TRUE(wordsKept());
    EXPECT_EQ(fs::status(wordsPath()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
}

// At the end nobody is left to read the caption: the error box tells it, the settings
// are written as ever, and the program ends all the same.
TEST_P(LearntWordsFaultTest, TheEndGoesOnWhenTheWordsCannotBeWritten) {
    std::string skipReason;
    GetParam().make(wordsPath(), skipReason);
    if (!skipReason.empty())
        GTEST_SKIP() << skipReason;
    const std::string error = "error: Impossible d'écrire dans " + wordsPath() + ".\n";
    const std::string asked = "confirm: Enregistrer les modifications dans Sans titre? -> non\n";
    start();
    run(kTyped);
    EXPECT_EQ(run("answer non\nclose"), asked + error + "exit\n");
    EXPECT_NE(test::readBytes(folder / "letrano.INI").find("PredictionMots=1"), std::string::npos);
    // The settings keep the option ticked.
    run("restart");
    run(kWord);
    EXPECT_EQ(run("answer non\nmenu Quitter1"), asked + error + "exit\n");
}

INSTANTIATE_TEST_SUITE_P(Faults, LearntWordsFaultTest, ::testing::ValuesIn(kWriteFaults));

} // namespace
} // namespace letrano::replay
