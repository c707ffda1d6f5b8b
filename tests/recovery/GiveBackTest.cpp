// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/JournalBatch.h"
#include "tests/support/DriverInFolder.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <sstream>
#include <string>

namespace letrano::replay {
namespace {

// A journal of one event that typed `text`.
std::string journalOf(const std::string& text) {
    std::string bytes(recovery::journal::kHeader);
    recovery::JournalBatch batch;
    batch.wholeText = text;
    batch.selStart = text.size();
    batch.modified = true;
    batch.path = "Sans titre";
    batch.encode(bytes);
    return bytes;
}

// The program on the driver, its files in a folder of the test's own.
class GiveBackTest : public test::DriverInFolder {
protected:
    GiveBackTest() : DriverInFolder("giveback") {}
    const std::string& caption() { return runner.form().caption(); }
};

TEST_F(GiveBackTest, TheCaptionSaysATextWasGivenBackUntilTheUserWritesOn) {
    start();
    run("type \"Cher ami\"\ncrash\nrestart");
    EXPECT_EQ(caption(), "Letrano - Sans titre - Texte retrouvé après un arrêt imprévu");
    EXPECT_EQ(run("type \",\""), "title: Letrano - Sans titre\n");
}

struct FoundCase {
    const char* name;
    std::string journal;
    std::string text;    // given back
    std::string caption; // at the start
    const char* setAside; // the name the journal was kept under, or none
};

void PrintTo(const FoundCase& c, std::ostream* os) { *os << c.name; }

class FoundJournalTest : public GiveBackTest, public ::testing::WithParamInterface<FoundCase> {};

// What a start finds decides what it gives back and what the caption says; a journal
// it cannot read wholly is kept aside, and typing does not hide that word.
TEST_P(FoundJournalTest, AStartSaysWhatItGaveBack) {
    const FoundCase& c = GetParam();
    test::writeBytes(folder / "letrano.JOURNAL", c.journal);
    start();
    EXPECT_EQ(runner.form().notepad().text(), c.text);
    EXPECT_EQ(caption(), c.caption);
    if (c.setAside) {
        EXPECT_EQ(test::readBytes(folder / c.setAside), c.journal);
        run("type \"x\"");
        EXPECT_EQ(caption(), c.caption.find("illisible") != std::string::npos
                                 ? c.caption
                                 : "Letrano - Sans titre");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoundJournalTest,
    ::testing::Values(
        FoundCase{"Whole", journalOf("Bonjour"), "Bonjour",
                  "Letrano - Sans titre - Texte retrouvé après un arrêt imprévu", nullptr},
        FoundCase{"CutShort", journalOf("Bonjour") + "E\x20\0\0", "Bonjour",
                  "Letrano - Sans titre - Texte retrouvé après un arrêt imprévu", nullptr},
        FoundCase{"DamagedAfterAnEvent",
                  journalOf("Bonjour") + journalOf("x").substr(18, 6) +
                      std::string(40, '#'),
                  "Bonjour", "Letrano - Sans titre - Texte retrouvé en partie après un arrêt imprévu",
                  "letrano.JOURNAL.illisible"},
        FoundCase{"Unreadable", "du texte, pas un journal", "",
                  "Letrano - Sans titre - texte d'un arrêt imprévu illisible, gardé dans "
                  "letrano.JOURNAL.illisible",
                  "letrano.JOURNAL.illisible"},
        FoundCase{"Empty", std::string(recovery::journal::kHeader), "", "Letrano - Sans titre",
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct TroubleCase {
    const char* name;
    void (*make)(const std::string& path);
    std::string caption;
};

void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.name; }

class JournalTroubleTest : public GiveBackTest, public ::testing::WithParamInterface<TroubleCase> {};

// A journal a start cannot take is said, and typing does not hide that word.
TEST_P(JournalTroubleTest, AStartSaysWhyItCouldNotTakeTheJournal) {
    const TroubleCase& c = GetParam();
    c.make(folder / "letrano.JOURNAL");
    start();
    EXPECT_EQ(runner.form().notepad().text(), "");
    EXPECT_EQ(caption(), c.caption);
    run("type \"x\"");
    EXPECT_EQ(caption(), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalTroubleTest,
    ::testing::Values(
        TroubleCase{"AFolderInItsPlace",
                    [](const std::string& path) { std::filesystem::create_directory(path); },
                    "Letrano - Sans titre - texte d'un arrêt imprévu impossible à lire : "
                    "letrano.JOURNAL (Accès refusé)"},
        TroubleCase{"ALinkInItsPlace",
                    [](const std::string& path) {
                        test::writeBytes(path + ".autre", journalOf("pas le vôtre"));
                        std::filesystem::create_symlink(path + ".autre", path);
                    },
                    "Letrano - Sans titre - lien trouvé à la place du texte d'un arrêt imprévu, "
                    "gardé dans letrano.JOURNAL.lien"}),
    [](const auto& info) { return std::string(info.param.name); });

// The word that the journal is not kept goes once it caught up, and comes back should
// it fail again, even after a save took it from the caption meanwhile.
TEST_F(GiveBackTest, TheWordOfAJournalNotKeptLastsWhileItIsNotKept) {
    start();
    run("type \"Cher\"");
    const std::string journal = folder / "letrano.JOURNAL";
    const std::string notKept =
        "Letrano - Sans titre - texte non mis à l'abri d'un arrêt imprévu : Erreur d'entrée/sortie";
    {
        const test::FullDisk full(test::readBytes(journal).size() + 10);
        run("type \" ami\"");
        EXPECT_EQ(caption(), notKept);
    }
    run("type \",\"");
    EXPECT_EQ(caption(), "Letrano - Sans titre");
    run("choose " + folder / "lettre.txt" + "\nmenu Enregistrer1");
    EXPECT_EQ(caption(), "Letrano - lettre.txt");
    {
        const test::FullDisk full(test::readBytes(journal).size() + 10);
        run("type \" je\"");
        EXPECT_EQ(caption(),
                  "Letrano - lettre.txt - texte non mis à l'abri d'un arrêt imprévu : Erreur "
                  "d'entrée/sortie");
    }
    run("type \" te\"");
    EXPECT_EQ(caption(), "Letrano - lettre.txt");
    run("crash\nrestart");
    EXPECT_EQ(runner.form().notepad().text(), "Cher ami, je te");
}

// The words the prediction learns are written a minute after typing too, not only at
// the close: a kill loses at most that minute of them.
TEST_F(GiveBackTest, LearntWordsAreWrittenDuringTheSession) {
    start();
    run("menu Prdictiondemots1\ntype \"zygomatique\"\ntype \" \"");
    const std::string words = folder / "letrano.MOTS";
    run("wait 30000");
    EXPECT_FALSE(std::filesystem::exists(words));
    run("wait 31000");
    EXPECT_NE(test::readBytes(words).find("zygomatique"), std::string::npos);
}

} // namespace
} // namespace letrano::replay
