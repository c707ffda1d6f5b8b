// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/JournalFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace letrano::recovery {
namespace {

namespace fs = std::filesystem;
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

class JournalFileTest : public ::testing::Test {
protected:
    TempFolder folder{"journal"};
    const std::string path = folder / "letrano.JOURNAL";
    std::vector<std::string> told;

    // Collects the causes in order, so a test can check both the wording and how often a failure
    // was told.
    void listen(JournalFile& file) {
        file.setFailureHandler([this](const std::string& cause) { told.push_back(cause); });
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
    // Two writes failed, but the cause is told for the first alone.
    EXPECT_EQ(told, std::vector<std::string>{"Le fichier spécifié est introuvable"});
    fs::create_directories(folder / "absent");
    // This batch holds only "c"; "a" and "b" must come from what the journal kept in memory while
    // it could not write.
    journal.write(typed(2, "c"));
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(foundAt(inside).text, "abc");
}

// A disk that fills up, as a limit on the size of files makes it: the failure is said
// once, the journal on the disk stays readable, and nothing is lost once there is room.
TEST_F(JournalFileTest, AFullDiskIsSaidOnceAndTheJournalStaysReadable) {
    JournalFile journal(path, kMaxText);
    listen(journal);
    journal.write(whole("debut"));
    // Leaves 60 bytes beyond the present file, too few for the five batches written below.
    const auto room = static_cast<rlim_t>(test::readBytes(path).size() + 60);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error the
    // journal can handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again afterwards.
    limited.rlim_cur = room;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string expected = "debut";
    for (int i = 0; i < 5; ++i) {
        journal.write(typed(expected.size(), "mot "));
        expected += "mot ";
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(told.size(), 1u);
    const NotepadState onDisk = foundAt(path);
    // The disk may lag behind what was typed, but must hold a beginning of it, without gaps.
    EXPECT_TRUE(expected.starts_with(onDisk.text)) << onDisk.text;
    EXPECT_LT(onDisk.text.size(), expected.size());
    journal.write(typed(expected.size(), "fin"));
    EXPECT_EQ(foundAt(path).text, expected + "fin");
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
