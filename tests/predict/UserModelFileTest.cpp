// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/UserModelFile.h"

#include "core/Failure.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace letrano::predict {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Checks that the user's words survive being written to a file, read back and merged with what
// another program stored there. The tests start from this small model of two words and one pair,
// and compare whole models, so a lost count or clock tick shows. Storing takes the model as it was
// read and as it is now, and adds only the difference to what the file holds by then. The rest
// covers unreadable files, links, permissions and writes that fail, which must leave the folder as
// it was.
UserModel someWords() {
    UserModel model;
    model.learn("Grenouillard", "");
    model.learn("\xE9t\xE9", "Grenouillard");
    return model;
}

TEST(UserModelFileTest, WhatIsWrittenIsReadBack) {
    const TempFolder folder("words");
    const std::string path = folder / "mots.txt";
    writeUserModel(path, someWords());
    EXPECT_EQ(readUserModel(path), someWords());
    // A second write replaces the first whole.
    UserModel more = someWords();
    more.learn("zinc", "");
    writeUserModel(path, more);
    EXPECT_EQ(readUserModel(path), more);
    // Any other file left behind by the two writes would be listed here.
    EXPECT_EQ(test::namesIn(folder.path()), std::vector<std::string>{"mots.txt"});
}

TEST(UserModelFileTest, WhatCannotBeReadGivesAnEmptyModel) {
    const TempFolder folder("unreadable");
    // Good lines followed by one bad line: the whole file then counts as unreadable, and its good
    // words are not kept.
    test::writeBytes(folder / "damaged.txt", someWords().serialize() + "mot\t0\t1\tx\n");
    test::writeBytes(folder / "empty.txt", "");
    fs::create_directory(folder / "folder.txt");
    // Opening a pipe that has no writer normally blocks, so a reader that did not guard against it
    // would hang here and not just fail.
    ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0600), 0);
    for (const char* name : {"absent.txt", "damaged.txt", "empty.txt", "folder.txt", "pipe.txt",
                             "no-folder/mots.txt"})
        EXPECT_EQ(readUserModel(folder / name), UserModel()) << name;
}

TEST(UserModelFileTest, ALinkIsFollowedAndKept) {
    const TempFolder folder("link");
    const fs::path target = folder.path() / "real.txt";
    const fs::path link = folder.path() / "mots.txt";
    test::writeBytes(target, UserModel().serialize());
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    // The link's target is relative, so it is resolved from the folder of the link and not from
    // the working directory.
    fs::create_symlink("real.txt", link);

    writeUserModel(link.string(), someWords());

    EXPECT_TRUE(fs::is_symlink(link));
    // Read through the target's own path: had the write replaced the link by a file, the target
    // would still hold the empty model.
    EXPECT_EQ(readUserModel(target.string()), someWords());
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::namesIn(folder.path()), (std::vector<std::string>{"mots.txt", "real.txt"}));
}

// Two programs on the same folders, each starting from the file: neither loses the
// other's words, and storing again adds nothing twice.
TEST(UserModelFileTest, TwoProgramsOnOneFileKeepEachOthersWords) {
    const TempFolder folder("two");
    const std::string path = folder / "mots.txt";
    writeUserModel(path, someWords());
    // The common starting point of both programs, against which each one's new words are measured.
    const UserModel read = readUserModel(path);
    UserModel first = read;
    UserModel second = read;
    first.learn("Grenouillard", "");
    second.learn("zinc", "");
    second.learn("comptoir", "zinc");

    const UserModel firstStored = storeUserModel(path, read, first);
    // The file already holds the first program's new use, while the second still passes the older
    // model it read.
    const UserModel secondStored = storeUserModel(path, read, second);
    // Nothing was learnt between the two models given, so the result is just what the file holds,
    // the second program's words included.
    EXPECT_EQ(storeUserModel(path, firstStored, firstStored), secondStored);

    const UserModel onDisk = readUserModel(path);
    EXPECT_EQ(onDisk, secondStored);
    // One use learnt by the first program and two by the second: the merged clock counts all
    // three.
    EXPECT_EQ(onDisk.clock(), someWords().clock() + 3);
    ASSERT_NE(onDisk.findWord("Grenouillard"), nullptr);
    // One use from the common start and one from the first program. Merging whole counts and not
    // differences would count the starting use again.
    EXPECT_EQ(onDisk.findWord("Grenouillard")->count, 2u);
    EXPECT_NE(onDisk.findWord("zinc"), nullptr);
    EXPECT_EQ(onDisk.pairsAfter("zinc").size(), 1u);
    EXPECT_EQ(onDisk.pairsAfter("Grenouillard").size(), 1u);
}

// A file gone since is a file emptied by its user: only what was learnt since comes
// back. One that cannot be read is not trusted to hold less than was read.
TEST(UserModelFileTest, AMissingFileTakesTheNewWordsAndADamagedOneAllOfThem) {
    const TempFolder folder("gone");
    const std::string path = folder / "mots.txt";
    UserModel now = someWords();
    now.learn("zinc", "");
    // No file exists yet. The two words of the starting model are taken as deleted, and only
    // "zinc" is written.
    storeUserModel(path, someWords(), now);
    EXPECT_EQ(readUserModel(path).words().size(), 1u);

    // This file exists but does not parse, so the two older words must come back along with
    // "zinc".
    test::writeBytes(path, "letrano-mots 1\nabc");
    EXPECT_EQ(storeUserModel(path, someWords(), now), now);
    EXPECT_EQ(readUserModel(path), now);
}

// What the user wrote is theirs: other users of the machine read neither a new word file
// nor one an earlier version left readable.
TEST(UserModelFileTest, OnlyItsOwnerReadsTheFile) {
    const TempFolder folder("mode");
    const std::string path = folder / "mots.txt";
    // With this mask a file created with the usual 0666 would become 0644, readable by all. The
    // owner-only mode checked below must thus come from the writing code and not from the mask of
    // the machine running the test.
    const mode_t umaskBefore = ::umask(022);
    writeUserModel(path, someWords());
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EQ(fs::status(path).permissions(), ownerOnly);
    fs::permissions(path, ownerOnly | fs::perms::group_read | fs::perms::others_read);
    // Both models are the same, so there is nothing new to add, yet the wider mode must still be
    // narrowed.
    storeUserModel(path, someWords(), someWords());
    EXPECT_EQ(fs::status(path).permissions(), ownerOnly);
    ::umask(umaskBefore);
}

// One way to make a write fail, set up inside a folder of its own.
struct WriteFailure {
    const char* name;
    // Prepares the folder and gives the path to write, or the reason this process can
    // write there anyway.
    std::function<std::string(const fs::path& folder, std::string& skipReason)> prepare;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the bytes of
// the struct.
void PrintTo(const WriteFailure& failure, std::ostream* out) {
    *out << failure.name;
}

const WriteFailure kWriteFailures[] = {
    {"folder missing",
     [](const fs::path& folder, std::string&) { return (folder / "absent" / "mots.txt").string(); }},
    {"a folder in the way",
     [](const fs::path& folder, std::string&) {
         // The path itself is a folder, and not an empty one, so a plain remove could not clear it
         // away either.
         fs::create_directories(folder / "mots.txt" / "inside");
         return (folder / "mots.txt").string();
     }},
    {"read-only folder",
     [](const fs::path& folder, std::string& skipReason) {
         test::writeBytes(folder / "mots.txt", UserModel().serialize());
         // Without the write permission no name can be added, replaced or removed in the folder,
         // though the file in it can still be read.
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         if (::geteuid() == 0)
             skipReason = "the super-user writes in a read-only folder all the same";
         return (folder / "mots.txt").string();
     }},
};

class UserModelWriteFailureTest : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(UserModelWriteFailureTest, ShowsThePathAndLeavesTheFolderAsItWas) {
    const TempFolder outer("failure");
    // An inner folder, so that a case can change its permissions without touching those of the
    // temporary folder around it.
    const fs::path folder = outer.path() / "beside";
    fs::create_directory(folder);
    std::string skipReason;
    const std::string path = GetParam().prepare(folder, skipReason);
    if (!skipReason.empty())
        GTEST_SKIP() << skipReason;
    // Taken after the case is prepared, so that only changes made by the failed write can differ.
    const std::vector<std::string> before = test::namesIn(folder);
    const std::string oldBytes =
        fs::is_regular_file(path) ? test::readBytes(path) : std::string();

    // Stays empty when nothing is thrown, which compares unequal to the message expected below.
    std::optional<std::string> message;
    try {
        writeUserModel(path, someWords());
    } catch (const Failure& failure) {
        message = failure.what();
    }

    EXPECT_EQ(message, "Impossible d'écrire dans " + path);
    // Gives the owner write access back, without which the files of the read-only case could not
    // be deleted afterwards. The check above is an EXPECT, so this line is reached even when it
    // fails.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(test::namesIn(folder), before);
    // True only for the read-only folder, whose old file must keep its bytes. The other cases have
    // no regular file at the path.
    if (fs::is_regular_file(path)) {
        EXPECT_EQ(test::readBytes(path), oldBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UserModelWriteFailureTest, ::testing::ValuesIn(kWriteFailures));

} // namespace
} // namespace letrano::predict
