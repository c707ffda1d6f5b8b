// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/JournalFile.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace letrano::recovery {
namespace {

namespace fs = std::filesystem;
using test::FullDisk;
using test::TempFolder;
using Kind = JournalReading::Kind;

// Checks the crash journal against real files in a temporary folder: what a run writes, what the
// next one recovers, and what happens when two runs meet or the disk refuses. Batches go in
// through write, and the outcome is read back either by a new JournalFile's recover or straight
// from the disk by foundAt. Destroying a JournalFile without discard stands for an unclean end,
// while discard is the clean one. Positions in the batches count from the text left by the batches
// before, so their order matters.
constexpr std::size_t kMaxText = 32u << 20;

// A batch that carries the full text, used to begin a journal. The caret is set from the size
// before the text is moved away.
JournalBatch whole(std::string text) {
    JournalBatch batch;
    batch.selStart = text.size();
    batch.wholeText = std::move(text);
    batch.modified = true;
    batch.path = "Sans titre";
    return batch;
}

// A batch with one insertion at `at`, removing nothing, with the caret left after it. `at` must
// fit the text so far: after "Bonjour" the next position is 7.
JournalBatch typed(std::size_t at, std::string text) {
    JournalBatch batch;
    batch.selStart = at + text.size();
    batch.edits.push_back({at, 0, std::move(text)});
    batch.modified = true;
    batch.path = "Sans titre";
    return batch;
}

// What the journal at `path` holds on the disk now.
NotepadState foundAt(const std::string& path) {
    // Reads the bytes without opening a JournalFile, so it can look while a journal is still in
    // use. If no state comes back the test is marked failed but goes on with an empty one.
    const std::optional<NotepadState> state = readJournal(test::readBytes(path), kMaxText).state;
    EXPECT_TRUE(state) << path;
    return state.value_or(NotepadState{});
}

// What `body` returns when run by a user who owns nothing in `folder` but the folder
// itself: nobody, in a child process, when the tests run as root, who may open anything.
std::string asAnotherUser(const std::string& folder, const std::function<std::string()>& body) {
    if (!test::runningAsRoot())
        return body();
    if (::chown(folder.c_str(), test::kNobody, test::kNogroup) != 0)
        return "the folder cannot be given to nobody";
    return test::inChild(true, folder, body).said;
}

// The id of a program that has ended.
pid_t endedProgram() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

class JournalFileTest : public ::testing::Test {
protected:
    TempFolder folder{"journal"};
    const std::string path = folder / "letrano.JOURNAL";
    std::vector<std::string> told;

    void listen(JournalFile& file) {
        file.setFailureHandler([this](const std::string& cause) { told.push_back(cause); });
        file.setCaughtUpHandler([this] { told.emplace_back("rattrapé"); });
    }
};

TEST_F(JournalFileTest, NothingWrittenLeavesNoFileAndACleanEndRemovesIt) {
    {
        // Recovering alone must not create the file; the folder is looked at once this journal is
        // gone.
        JournalFile journal(path, kMaxText);
        EXPECT_EQ(journal.recover().reading.kind, Kind::Empty);
    }
    EXPECT_TRUE(test::namesIn(folder.path()).empty());
    JournalFile journal(path, kMaxText);
    journal.write(whole("abc"));
    EXPECT_EQ(test::namesIn(folder.path()), std::vector<std::string>{"letrano.JOURNAL"});
    journal.discard();
    EXPECT_TRUE(test::namesIn(folder.path()).empty());
}

TEST_F(JournalFileTest, ANewStartGivesBackEveryEventAndTakesTheJournalOver) {
    {
        // The block ends without discard, so the file stays behind as after a crash.
        JournalFile journal(path, kMaxText);
        journal.write(whole("Bonjour"));
        journal.write(typed(7, " le monde"));
    }
    JournalFile next(path, kMaxText);
    const JournalFile::Found found = next.recover();
    ASSERT_TRUE(found.reading.state);
    EXPECT_EQ(found.reading.state->text, "Bonjour le monde");
    // 7 characters of "Bonjour" and 9 of " le monde" put the caret at 16, which is also where the
    // next edit goes.
    EXPECT_EQ(found.reading.state->selStart, 16u);
    EXPECT_EQ(next.path(), path);
    // What the new run writes follows what it was given.
    next.write(typed(16, "!"));
    EXPECT_EQ(foundAt(path).text, "Bonjour le monde!");
}

// Two programs on the same folders never share a journal, and neither takes the
// other's while it runs.
TEST_F(JournalFileTest, ASecondProgramKeepsAJournalOfItsOwn) {
    // Held in an optional so that this run can be ended in the middle of the test, while the
    // others are still in scope.
    std::optional<JournalFile> first;
    first.emplace(path, kMaxText);
    first->write(whole("premier"));
    JournalFile second(path, kMaxText);
    // The first journal exists and holds text, but its owner is still running, so there is nothing
    // to recover.
    EXPECT_FALSE(second.recover().reading.state);
    second.write(whole("second"));
    EXPECT_EQ(second.path(), folder / "letrano-2.JOURNAL");
    first->write(typed(7, "!"));
    EXPECT_EQ(first->path(), path);
    JournalFile third(path, kMaxText);
    EXPECT_FALSE(third.recover().reading.state);
    third.write(whole("troisième"));
    EXPECT_EQ(third.path(), folder / "letrano-3.JOURNAL");
    third.discard();
    second.discard();
    // The first program ends uncleanly: a later start gives its text back.
    first.reset();
    JournalFile later(path, kMaxText);
    const JournalFile::Found found = later.recover();
    ASSERT_TRUE(found.reading.state);
    EXPECT_EQ(found.reading.state->text, "premier!");
}

TEST_F(JournalFileTest, AJournalThatCannotBeReadIsKeptAsideNeverDeleted) {
    test::writeBytes(path, "ceci n'est pas un journal");
    // The usual name for a journal set aside is already taken, which forces the numbered one and
    // shows that the older file is not overwritten.
    test::writeBytes(path + ".illisible", "un autre, plus ancien");
    JournalFile journal(path, kMaxText);
    const JournalFile::Found found = journal.recover();
    EXPECT_EQ(found.reading.kind, Kind::Unreadable);
    EXPECT_FALSE(found.reading.state);
    EXPECT_EQ(found.setAsideAs, path + ".illisible-2");
    EXPECT_EQ(test::readBytes(path + ".illisible-2"), "ceci n'est pas un journal");
    EXPECT_EQ(test::readBytes(path + ".illisible"), "un autre, plus ancien");
    journal.write(whole("neuf"));
    EXPECT_EQ(foundAt(path).text, "neuf");
}

TEST_F(JournalFileTest, AJournalCutShortGivesBackItsWholeEventsAndGoesOnFromThem) {
    {
        JournalFile journal(path, kMaxText);
        journal.write(whole("abc"));
        journal.write(typed(3, "def"));
    }
    std::string bytes = test::readBytes(path);
    // Taking 5 bytes off the end damages only the second event; the first stays whole.
    test::writeBytes(path, bytes.substr(0, bytes.size() - 5));
    JournalFile next(path, kMaxText);
    const JournalFile::Found found = next.recover();
    EXPECT_EQ(found.reading.kind, Kind::CutShort);
    EXPECT_EQ(found.reading.state->text, "abc");
    EXPECT_TRUE(found.setAsideAs.empty());
    // Position 3 is the end of "abc", the recovered text. Reading back "abcX" shows that the
    // remains of the cut event do not get in the way of what follows.
    next.write(typed(3, "X"));
    EXPECT_EQ(foundAt(path).text, "abcX");
}

// A folder that takes no file: said once, the events are kept, and all of them reach
// the journal once the folder takes files again.
TEST_F(JournalFileTest, AFolderThatTakesNoFileIsSaidOnceAndNothingIsLost) {
    const std::string inside = folder / "absent/letrano.JOURNAL";
    JournalFile journal(inside, kMaxText);
    listen(journal);
    journal.write(whole("a"));
    journal.write(typed(1, "b"));
    EXPECT_EQ(told, std::vector<std::string>{"Le fichier spécifié est introuvable"});
    fs::create_directories(folder / "absent");
    journal.write(typed(2, "c"));
    EXPECT_EQ(told, (std::vector<std::string>{"Le fichier spécifié est introuvable", "rattrapé"}));
    EXPECT_EQ(foundAt(inside).text, "abc");
}

// A disk that fills up, as a limit on the size of files makes it: the failure is said
// once, the journal on the disk stays readable, and nothing is lost once there is room.
TEST_F(JournalFileTest, AFullDiskIsSaidOnceAndTheJournalStaysReadable) {
    JournalFile journal(path, kMaxText);
    listen(journal);
    journal.write(whole("debut"));
    std::string expected = "debut";
    {
        const FullDisk full(test::readBytes(path).size() + 60);
        for (int i = 0; i < 5; ++i) {
            journal.write(typed(expected.size(), "mot "));
            expected += "mot ";
        }
    }
    EXPECT_EQ(told.size(), 1u);
    const NotepadState onDisk = foundAt(path);
    EXPECT_TRUE(expected.starts_with(onDisk.text)) << onDisk.text;
    EXPECT_LT(onDisk.text.size(), expected.size());
    journal.write(typed(expected.size(), "fin"));
    EXPECT_EQ(foundAt(path).text, expected + "fin");
    EXPECT_EQ(told.back(), "rattrapé");
}

// Once the journal caught up, a disk that fills again is said again: a kill would
// lose what is typed from then on.
TEST_F(JournalFileTest, EachTimeWritingStartsFailingAgainItIsSaid) {
    JournalFile journal(path, kMaxText);
    listen(journal);
    journal.write(whole("a"));
    std::string expected = "a";
    const auto type = [&](const char* text) {
        journal.write(typed(expected.size(), text));
        expected += text;
    };
    for (int round = 0; round < 3; ++round) {
        {
            const FullDisk full(test::readBytes(path).size() + 10);
            type("b");
            type("c");
        }
        type("d");
        type("e");
    }
    const std::string fileTooLarge = told.front();
    EXPECT_EQ(told, (std::vector<std::string>{fileTooLarge, "rattrapé", fileTooLarge, "rattrapé",
                                              fileTooLarge, "rattrapé"}));
    EXPECT_EQ(foundAt(path).text, expected);
}

struct DamagedFileCase {
    const char* name;
    // The event in whose first record a bit of the length's last byte is turned over,
    // from the first (0), or from the last (-1).
    int event;
};

void PrintTo(const DamagedFileCase& c, std::ostream* os) { *os << c.name; }

class DamagedJournalFileTest : public JournalFileTest,
                               public ::testing::WithParamInterface<DamagedFileCase> {};

// A journal damaged before its end is kept aside as it is, and what came before the
// damage is given back; the next run starts a journal of its own.
TEST_P(DamagedJournalFileTest, IsKeptAsideAndGivesBackWhatCameBefore) {
    const DamagedFileCase& c = GetParam();
    std::vector<std::size_t> ends;
    std::vector<std::string> texts;
    {
        JournalFile journal(path, kMaxText);
        std::string text = "Cher ami,";
        journal.write(whole(text));
        ends.push_back(test::readBytes(path).size());
        texts.push_back(text);
        while (ends.back() < 1913) {
            journal.write(typed(text.size(), " mot"));
            text += " mot";
            ends.push_back(test::readBytes(path).size());
            texts.push_back(text);
        }
    }
    const auto damaged = static_cast<std::size_t>(
        c.event < 0 ? static_cast<int>(ends.size()) + c.event : c.event);
    std::string bytes = test::readBytes(path);
    const std::size_t start = damaged == 0 ? journal::kHeader.size() : ends[damaged - 1];
    bytes[start + 4] ^= 1;
    test::writeBytes(path, bytes);
    JournalFile next(path, kMaxText);
    const JournalFile::Found found = next.recover();
    EXPECT_EQ(found.setAsideAs, path + ".illisible");
    EXPECT_EQ(test::readBytes(path + ".illisible"), bytes);
    if (damaged == 0) {
        EXPECT_EQ(found.reading.kind, Kind::Unreadable);
        EXPECT_FALSE(found.reading.state);
    } else {
        EXPECT_EQ(found.reading.kind, Kind::Damaged);
        ASSERT_TRUE(found.reading.state);
        EXPECT_EQ(found.reading.state->text, texts[damaged - 1]);
    }
    next.write(whole("neuf"));
    EXPECT_EQ(foundAt(path).text, "neuf");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedJournalFileTest,
    ::testing::Values(DamagedFileCase{"InTheFirstEvent", 0}, DamagedFileCase{"InTheTenthEvent", 9},
                      DamagedFileCase{"InTheLastEvent", -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnopenedCase {
    const char* name;
    void (*make)(const std::string& path);
    bool asAnotherUser; // who may not open what `make` made
    const char* cause;
};

void PrintTo(const UnopenedCase& c, std::ostream* os) { *os << c.name; }

class UnopenedJournalTest : public JournalFileTest,
                            public ::testing::WithParamInterface<UnopenedCase> {};

// A journal that cannot be opened is said, left as it is, and typing goes to a journal
// of its own; a later start that can open it gives it back.
TEST_P(UnopenedJournalTest, IsSaidAndLeftForALaterStart) {
    const UnopenedCase& c = GetParam();
    c.make(path);
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    const auto start = [this] {
        JournalFile journal(path, kMaxText);
        const JournalFile::Found found = journal.recover();
        journal.write(whole("neuf"));
        return found.unopened + " | " + found.unopenedCause + " | " + journal.path() + " | " +
               (found.reading.state ? found.reading.state->text : "");
    };
    EXPECT_EQ(c.asAnotherUser ? asAnotherUser(folder.path(), start) : start(),
              path + " | " + c.cause + " | " + (folder / "letrano-2.JOURNAL") + " | ");
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    if (S_ISREG(before.st_mode)) {
        ::chmod(path.c_str(), 0600);
        JournalFile later(path, kMaxText);
        const JournalFile::Found found = later.recover();
        ASSERT_TRUE(found.reading.state);
        EXPECT_EQ(found.reading.state->text, "gardé");
        EXPECT_EQ(later.path(), path);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnopenedJournalTest,
    ::testing::Values(
        UnopenedCase{"NotToBeRead",
                     [](const std::string& path) {
                         test::writeBytes(path, journal::snapshot({"gardé", 6, 0, true, "Sans titre"}));
                         ::chmod(path.c_str(), 0);
                     },
                     true, "Accès refusé"},
        UnopenedCase{"AFolder",
                     [](const std::string& path) { fs::create_directory(path); }, false,
                     "Accès refusé"},
        UnopenedCase{"APipe",
                     [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, false,
                     "Ce n'est pas un fichier ordinaire"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
    const char* name;
    bool targetExists;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkedJournalTest : public JournalFileTest, public ::testing::WithParamInterface<LinkCase> {};

// A link in the journal's place is never followed: what it points to is neither given
// back as the user's text nor written, and the link itself is renamed aside.
TEST_P(LinkedJournalTest, IsRenamedAsideNeverFollowed) {
    const LinkCase& c = GetParam();
    const std::string target = folder / "autre.txt";
    const std::string other = journal::snapshot({"le texte d'un autre", 0, 0, false, "Sans titre"});
    if (c.targetExists)
        test::writeBytes(target, other);
    fs::create_symlink(target, path);
    {
        // A program that meets the link while it runs writes elsewhere.
        JournalFile running(path, kMaxText);
        running.write(whole("pendant"));
        EXPECT_EQ(running.path(), folder / "letrano-2.JOURNAL");
        running.discard();
    }
    JournalFile journal(path, kMaxText);
    const JournalFile::Found found = journal.recover();
    EXPECT_FALSE(found.reading.state);
    EXPECT_EQ(found.linkSetAsideAs, path + ".lien");
    EXPECT_TRUE(fs::is_symlink(path + ".lien"));
    EXPECT_EQ(fs::read_symlink(path + ".lien"), target);
    journal.write(whole("neuf"));
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(foundAt(path).text, "neuf");
    if (c.targetExists)
        EXPECT_EQ(test::readBytes(target), other);
    else
        EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkedJournalTest,
                         ::testing::Values(LinkCase{"ToAnotherFile", true},
                                           LinkCase{"ToNothing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A program killed while it compacted its journal leaves the new file under a name of
// its own; the next start removes it, and nothing else.
TEST_F(JournalFileTest, AStartRemovesWhatKilledCompactionsLeft) {
    const std::string ended = std::to_string(endedProgram());
    const std::string mine = std::to_string(::getpid());
    for (const std::string& name : std::vector<std::string>{
             "letrano.JOURNAL." + ended + ".tmp", "letrano-2.JOURNAL." + ended + ".tmp",
          "letrano.JOURNAL." + mine + ".tmp", "letrano.JOURNAL.1.tmp",
          "letrano.JOURNAL." + ended + ".tmp.txt", "autre.JOURNAL." + ended + ".tmp",
          "letrano.JOURNAL.x" + ended + ".tmp", "cible"})
        test::writeBytes(folder / name, "en cours");
    fs::create_symlink(folder / "cible", folder / ("letrano-3.JOURNAL." + ended + ".tmp"));
    JournalFile journal(path, kMaxText);
    journal.recover();
    std::vector<std::string> kept{"autre.JOURNAL." + ended + ".tmp", "cible",
                                  "letrano-3.JOURNAL." + ended + ".tmp",
                                  "letrano.JOURNAL." + ended + ".tmp.txt",
                                  "letrano.JOURNAL." + mine + ".tmp", "letrano.JOURNAL.1.tmp",
                                  "letrano.JOURNAL.x" + ended + ".tmp"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(test::namesIn(folder.path()), kept);
    EXPECT_EQ(test::readBytes(folder / "cible"), "en cours");
}

// Long typing in a long text keeps the journal in proportion to the text.
TEST_F(JournalFileTest, TheJournalIsCompactedAsItsChangesOutgrowTheText) {
    JournalFile journal(path, kMaxText);
    std::string text(100000, 'x');
    journal.write(whole(text));
    const std::string line(5000, 'y');
    for (int i = 0; i < 400; ++i) {
        journal.write(typed(text.size(), line));
        text += line;
        // Checked after each batch, so a journal that grows too large for a while fails too, not
        // just one too large at the end.
        ASSERT_LE(fs::file_size(path), 2 * text.size() + JournalFile::kCompactFloor + 1000);
    }
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on failure, and each
    // has 2,100,000 characters by now.
    EXPECT_TRUE(foundAt(path).text == text);
}

} // namespace
} // namespace letrano::recovery
