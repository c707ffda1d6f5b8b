// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The document store on a real file system: what a save keeps of the file it replaces,
// where it writes and what it refuses; what an open refuses before reading.
//
// The tests run as root here, and root passes every permission check: a save that must
// meet one runs in a child process that has become the user nobody.

#include "notepad/FileDocumentStore.h"
#include "core/Failure.h"
#include "core/FileWrites.h"
#include "notepad/Notepad.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace letrano::notepad {
namespace {

namespace fs = std::filesystem;

using test::ChildAnswer;
using test::kNobody;
using test::kNogroup;
using test::namesIn;
using test::runningAsRoot;
using test::readBytes;
using test::writeBytes;

// Every case in a folder of its own.
class ScratchFolder : public test::TempFolder {
public:
    ScratchFolder() : TempFolder("store") {}
};

struct stat statusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// Permissions in octal, as the user reads them.
std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
    return text;
}

std::string modeOf(const std::string& path) {
    return octal(statusOf(path).st_mode & 07777);
}

// "saved", or the failure the user would read; the old version of a file written over
// in place goes to `oldVersions`.
std::string saving(const std::string& path, std::string_view bytes,
                   const std::optional<std::string>& oldVersions = std::nullopt,
                   FileDocumentStore::Writer writeNew = writeAll) {
    try {
        FileDocumentStore store(Notepad::kCapacity, writeNew);
        if (oldVersions)
            store.keepOldVersionsIn(*oldVersions);
        store.write(path, bytes);
        return "saved";
    } catch (const Failure& failure) {
        return failure.what();
    }
}

// "opened N bytes", or the failure the user would read.
std::string opening(const std::string& path, FileDocumentStore store = FileDocumentStore()) {
    try {
        return "opened " + std::to_string(store.read(path).size()) + " bytes";
    } catch (const Failure& failure) {
        return failure.what();
    }
}

std::string cannotCreate(const std::string& path, const char* cause) {
    return "Impossible de créer le fichier \"" + path + "\". " + cause;
}

std::string cannotOpen(const std::string& path, const char* cause) {
    return "Impossible d'ouvrir le fichier \"" + path + "\". " + cause;
}

// --- a child process that meets permission checks ---------------------------------

// The owner a file must have for the user of the child to be its owner.
void giveToChildUser(const std::string& path) {
    if (runningAsRoot()) {
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNogroup), 0) << path;
    }
}

// A store that read a device without end would fill the machine's memory before it is
// stopped: the child may use only a little more than it has.
void capMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        std::uint64_t kilobytes = 0;
        if (key == "VmData:" && status >> kilobytes) {
            const rlim_t most = (kilobytes << 10) + (rlim_t{512} << 20);
            const rlimit limit{most, most};
            ::setrlimit(RLIMIT_DATA, &limit);
            return;
        }
    }
}

// Runs a store's body in a child process whose memory is capped (see capMemory).
ChildAnswer inCappedChild(bool ordinaryUser, const fs::path& folder,
                          const std::function<std::string()>& body) {
    return test::inChild(ordinaryUser, folder, [&] {
        capMemory();
        return body();
    });
}

// --- saving -------------------------------------------------------------------------

class FileDocumentStoreSaveTest : public testing::Test {
protected:
    // The program's data folder, which the user of the child may write.
    std::string dataFolder() {
        const fs::path folder = m_folder.path() / "donnees";
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::all);
        return folder.string();
    }
    // The document's own folder takes no new file from the user of the child.
    void closeDocumentFolder() {
        fs::permissions(m_folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                             fs::perms::group_read | fs::perms::group_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
    }

    ScratchFolder m_folder;
};

TEST_F(FileDocumentStoreSaveTest, ANewFileGetsTheModeEveryProgramGivesIt) {
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    const std::array<Case, 4> cases = {{{0022, 0644}, {0027, 0640}, {0002, 0664}, {0077, 0600}}};
    for (const Case& c : cases) {
        const std::string path = m_folder / ("nouveau-" + std::to_string(c.umask) + ".txt");
        const mode_t before = ::umask(c.umask);
        const std::string said = saving(path, "texte");
        ::umask(before);
        EXPECT_EQ(said, "saved");
        EXPECT_EQ(modeOf(path), octal(c.mode)) << "umask " << octal(c.umask);
    }
}

TEST_F(FileDocumentStoreSaveTest, TheOwnerIsKept) {
    if (!runningAsRoot())
        GTEST_SKIP() << "only the superuser can give a file to another owner to begin with";
    const std::string path = m_folder / "lettre.txt";
    writeBytes(path, "ancien");
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNogroup), 0);
    ::chmod(path.c_str(), 0640);

    EXPECT_EQ(saving(path, "nouveau"), "saved");
    EXPECT_EQ(readBytes(path), "nouveau");
    EXPECT_EQ(statusOf(path).st_uid, kNobody);
    EXPECT_EQ(statusOf(path).st_gid, kNogroup);
    EXPECT_EQ(modeOf(path), "0640");
}

// Another user's file that the user may write. The user cannot give a file away: in an
// open folder the replacing file is the user's own; in a shared folder (sticky, as /tmp)
// no file may take another user's place, so it is written over and stays its owner's.
TEST_F(FileDocumentStoreSaveTest, AnotherUsersWritableFileIsSaved) {
    if (!runningAsRoot())
        GTEST_SKIP() << "needs a file of another user, which only the superuser can make";
    struct Case {
        const char* folder;
        fs::perms mode;
        uid_t owner;
    };
    const std::array<Case, 2> cases = {
        {{"open", fs::perms::all, kNobody}, {"shared", fs::perms::all | fs::perms::sticky_bit, 0}}};
    for (const Case& c : cases) {
        const fs::path folder = m_folder.path() / c.folder;
        fs::create_directory(folder);
        fs::permissions(folder, c.mode);
        const std::string path = (folder / "commun.txt").string();
        writeBytes(path, "ancien");
        ::chmod(path.c_str(), 0666);

        const std::string data = dataFolder();
        const ChildAnswer answer =
            inCappedChild(true, m_folder.path(), [&] { return saving(path, "nouveau", data); });
        if (!answer.ran)
            GTEST_SKIP() << answer.said;
        EXPECT_EQ(answer.said, "saved") << c.folder;
        EXPECT_TRUE(fs::is_empty(data)) << c.folder;
        EXPECT_EQ(readBytes(path), "nouveau") << c.folder;
        EXPECT_EQ(statusOf(path).st_uid, c.owner) << c.folder;
        EXPECT_EQ(modeOf(path), "0666") << c.folder;
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"commun.txt"}) << c.folder;
    }
}

// The folder may be written, the file may not: the save must not replace it anyway.
TEST_F(FileDocumentStoreSaveTest, AFileTheUserMayNotWriteIsRefusedAndUntouched) {
    fs::permissions(m_folder.path(), fs::perms::all);
    const std::string path = m_folder / "lecture-seule.txt";
    writeBytes(path, "ancien");
    giveToChildUser(path);
    ::chmod(path.c_str(), 0444);
    const ino_t inode = statusOf(path).st_ino;

    const ChildAnswer answer =
        inCappedChild(true, m_folder.path(), [&] { return saving(path, "nouveau"); });
    if (!answer.ran)
        GTEST_SKIP() << answer.said;
    EXPECT_EQ(answer.said, cannotCreate(path, "Accès refusé"));
    EXPECT_EQ(readBytes(path), "ancien");
    EXPECT_EQ(statusOf(path).st_ino, inode);
    EXPECT_EQ(modeOf(path), "0444");
    EXPECT_EQ(namesIn(m_folder.path()), std::vector<std::string>{"lecture-seule.txt"});
}

// No temporary file can be made beside it: the file is written over, whole, and the
// copy of its old version is gone once the new one is on the disk.
TEST_F(FileDocumentStoreSaveTest, AWritableFileInAFolderTheUserMayNotWriteIsSavedWhole) {
    const std::string path = m_folder / "lettre.txt";
    writeBytes(path, "un ancien texte de taille moyenne\r\n");
    giveToChildUser(path);
    ::chmod(path.c_str(), 0640);
    const std::string data = dataFolder();
    closeDocumentFolder();
    std::string longer;
    while (longer.size() < 200 * 1024)
        longer += "une ligne bien plus longue que l'ancien texte\r\n";

    for (const std::string& text : {std::string("court"), longer, std::string()}) {
        const ChildAnswer answer =
            inCappedChild(true, m_folder.path(), [&] { return saving(path, text, data); });
        if (!answer.ran)
            GTEST_SKIP() << answer.said;
        EXPECT_EQ(answer.said, "saved") << text.size() << " bytes";
        EXPECT_EQ(readBytes(path), text) << text.size() << " bytes";
        EXPECT_EQ(modeOf(path), "0640");
        EXPECT_EQ(namesIn(m_folder.path()), (std::vector<std::string>{"donnees", "lettre.txt"}));
        EXPECT_TRUE(fs::is_empty(data)) << text.size() << " bytes";
    }
}

// Writes half of the new bytes, then fails as a disk that gives up does.
bool failsHalfWay(int fd, std::string_view bytes) {
    writeAll(fd, bytes.substr(0, bytes.size() / 2));
    errno = EIO;
    return false;
}

// Writes half of the new bytes, then the program stops as at a power cut.
bool stopsHalfWay(int fd, std::string_view bytes) {
    writeAll(fd, bytes.substr(0, bytes.size() / 2));
    ::_exit(0);
}

// A save written over in place and cut short leaves the file half new: its old version
// is whole in the data folder, the user's alone, and stays there. A copy left by an
// earlier cut is never replaced.
TEST_F(FileDocumentStoreSaveTest, InPlaceCutShortTheOldVersionStaysWholeInTheDataFolder) {
    const std::string path = m_folder / "lettre.txt";
    std::string old;
    while (old.size() < 100 * 1024)
        old += "une ligne de l'ancienne version\r\n";
    const std::string text(old.size(), 'n');
    writeBytes(path, old);
    giveToChildUser(path);
    const std::string data = dataFolder();
    closeDocumentFolder();
    const struct {
        const char* name;
        FileDocumentStore::Writer writeNew;
        const char* copy;
        std::string said;
    } cases[] = {
        {"the write fails", failsHalfWay, "letrano.ANCIEN-lettre.txt",
         "Erreur d'écriture dans le flux. L'ancienne version est gardée dans \"" + data +
             "/letrano.ANCIEN-lettre.txt\""},
        {"the program stops", stopsHalfWay, "letrano.ANCIEN2-lettre.txt",
         "the child ended without answering"},
    };
    std::vector<std::string> copies;
    for (const auto& c : cases) {
        writeBytes(path, old);
        const ChildAnswer answer = inCappedChild(true, m_folder.path(), [&] {
            return saving(path, text, data, c.writeNew);
        });
        if (!answer.ran)
            GTEST_SKIP() << answer.said;
        EXPECT_EQ(answer.said, c.said) << c.name;
        // Compared whole, not shown: a hundred kilobytes would bury the message.
        EXPECT_TRUE(readBytes(path).starts_with(text.substr(0, text.size() / 2))) << c.name;
        copies.push_back(data + "/" + c.copy);
        EXPECT_TRUE(readBytes(copies.back()) == old) << c.name;
        EXPECT_EQ(modeOf(copies.back()), "0600") << c.name;
    }
    FileDocumentStore store;
    store.keepOldVersionsIn(data);
    EXPECT_EQ(store.oldVersionsKept(), copies);
}

// Where the old version cannot be kept, the file is not written over at all.
TEST_F(FileDocumentStoreSaveTest, InPlaceWithoutACopyOfTheOldVersionNothingIsWritten) {
    const std::string path = m_folder / "lettre.txt";
    writeBytes(path, "ancien");
    giveToChildUser(path);
    const fs::path shut = m_folder.path() / "fermee";
    fs::create_directory(shut);
    const std::string data = dataFolder();
    const std::string refused = "Impossible de créer le fichier \"" + path + "\". ";
    const struct {
        const char* name;
        std::optional<std::string> folder;
        mode_t fileMode;
        std::string said;
    } cases[] = {
        {"no data folder", std::nullopt, 0644,
         refused + "Son ancienne version n'a nulle part où être gardée"},
        {"a data folder the user may not write", shut.string(), 0644,
         refused + "Son ancienne version n'a pas pu être gardée dans \"" + shut.string() +
             "\" : Accès refusé"},
        {"a data folder that is gone", data + "/absent", 0644,
         refused + "Son ancienne version n'a pas pu être gardée dans \"" + data +
             "/absent\" : Le fichier spécifié est introuvable"},
        {"a file the user may write but not read", data, 0200,
         refused + "Son ancienne version n'a pas pu être gardée dans \"" + data +
             "\" : Accès refusé"},
    };
    closeDocumentFolder();
    for (const auto& c : cases) {
        ::chmod(path.c_str(), c.fileMode);
        const ino_t inode = statusOf(path).st_ino;
        const ChildAnswer answer =
            inCappedChild(true, m_folder.path(), [&] { return saving(path, "nouveau", c.folder); });
        if (!answer.ran)
            GTEST_SKIP() << answer.said;
        EXPECT_EQ(answer.said, c.said) << c.name;
        EXPECT_EQ(readBytes(path), "ancien") << c.name;
        EXPECT_EQ(statusOf(path).st_ino, inode) << c.name;
        EXPECT_TRUE(fs::is_empty(data)) << c.name;
        EXPECT_TRUE(fs::is_empty(shut)) << c.name;
    }
}

// Written in place, a file that runs out of room part way would be half new: the room
// is reserved first, and a reservation that fails leaves the file as it was.
TEST_F(FileDocumentStoreSaveTest, InPlaceWithoutRoomTheFileStaysWhole) {
    const std::string path = m_folder / "lettre.txt";
    std::string old;
    while (old.size() < 4096)
        old += "ancienne ligne\r\n";
    writeBytes(path, old);
    giveToChildUser(path);
    const std::string data = dataFolder();
    closeDocumentFolder();
    const std::string bigger(256 * 1024, 'x');

    const ChildAnswer answer = inCappedChild(true, m_folder.path(), [&] {
        // The file size limit stands for a full disk: beyond 16 KiB nothing is written.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16 * 1024, 16 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return std::string("no file size limit");
        return saving(path, bigger, data);
    });
    if (!answer.ran)
        GTEST_SKIP() << answer.said;
    EXPECT_EQ(answer.said, "Erreur d'écriture dans le flux");
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(namesIn(m_folder.path()), (std::vector<std::string>{"donnees", "lettre.txt"}));
    EXPECT_TRUE(fs::is_empty(data));
}

TEST_F(FileDocumentStoreSaveTest, WhatIsNotAFileIsRefusedAndStays) {
    const std::string pipe = m_folder / "tube";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string folder = m_folder / "dossier";
    fs::create_directory(folder);

    EXPECT_EQ(saving(pipe, "texte"), cannotCreate(pipe, "Ce n'est pas un fichier ordinaire"));
    EXPECT_TRUE(S_ISFIFO(statusOf(pipe).st_mode));
    EXPECT_EQ(saving(folder, "texte"), cannotCreate(folder, "Accès refusé"));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(namesIn(m_folder.path()), (std::vector<std::string>{"dossier", "tube"}));
}

class FileDocumentStoreModeTest : public testing::TestWithParam<mode_t> {};

TEST_P(FileDocumentStoreModeTest, SavingKeepsThePermissions) {
    ScratchFolder folder;
    const std::string path = folder / "lettre.txt";
    writeBytes(path, "ancien");
    ASSERT_EQ(::chmod(path.c_str(), GetParam()), 0);

    EXPECT_EQ(saving(path, "nouveau"), "saved");
    EXPECT_EQ(readBytes(path), "nouveau");
    EXPECT_EQ(modeOf(path), octal(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Store, FileDocumentStoreModeTest, testing::Values(0600, 0640, 0664, 0755),
                         [](const auto& info) { return "Mode" + octal(info.param); });

// --- links ----------------------------------------------------------------------------

struct LinkCase {
    const char* name;
    // Makes the links in `folder` to real/lettre.txt; gives the one the user opened.
    std::string (*make)(const ScratchFolder& folder);
};

const std::array<LinkCase, 3> kLinkCases = {{
    {"Absolute",
     [](const ScratchFolder& folder) {
         fs::create_symlink(folder / "real/lettre.txt", folder / "links/lien.txt");
         return folder / "links/lien.txt";
     }},
    {"Relative",
     [](const ScratchFolder& folder) {
         fs::create_symlink("../real/lettre.txt", folder / "links/lien.txt");
         return folder / "links/lien.txt";
     }},
    // Each relative link is read from its own folder.
    {"Chain",
     [](const ScratchFolder& folder) {
         fs::create_directory(folder / "middle");
         fs::create_symlink("../real/lettre.txt", folder / "middle/relais.txt");
         fs::create_symlink("../middle/relais.txt", folder / "links/premier.txt");
         fs::create_symlink(folder / "links/premier.txt", folder / "links/lien.txt");
         return folder / "links/lien.txt";
     }},
}};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class FileDocumentStoreLinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(FileDocumentStoreLinkTest, SavingWritesTheFileTheLinkLeadsToAndKeepsTheLink) {
    ScratchFolder folder;
    fs::create_directory(folder / "real");
    fs::create_directory(folder / "links");
    const std::string target = folder / "real/lettre.txt";
    writeBytes(target, "ancien");
    ::chmod(target.c_str(), 0600);
    const std::string opened = GetParam().make(folder);
    const std::vector<std::string> links = namesIn(folder / "links");
    const fs::path leadsTo = fs::read_symlink(opened);

    EXPECT_EQ(saving(opened, "nouveau"), "saved");
    EXPECT_EQ(readBytes(target), "nouveau");
    EXPECT_EQ(modeOf(target), "0600");
    EXPECT_TRUE(fs::is_symlink(opened));
    EXPECT_EQ(fs::read_symlink(opened), leadsTo);
    EXPECT_EQ(namesIn(folder / "links"), links);
    EXPECT_EQ(namesIn(folder / "real"), std::vector<std::string>{"lettre.txt"});
}

INSTANTIATE_TEST_SUITE_P(Store, FileDocumentStoreLinkTest, testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- opening ------------------------------------------------------------------------

class FileDocumentStoreOpenTest : public testing::Test {
protected:
    ScratchFolder m_folder;
};

// A device may never end and a pipe without a writer may never answer: both are refused
// at once, in a child so that a store that hangs fails the test instead.
TEST_F(FileDocumentStoreOpenTest, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
    const std::string pipe = m_folder / "tube";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string notAFile = "Ce n'est pas un fichier ordinaire";
    struct Case {
        std::string path;
        const char* cause;
    };
    const std::array<Case, 4> cases = {{{pipe, notAFile.c_str()},
                                        {"/dev/zero", notAFile.c_str()},
                                        {"/dev/null", notAFile.c_str()},
                                        {m_folder.path().string(), "Accès refusé"}}};
    for (const Case& c : cases) {
        if (!fs::exists(c.path))
            continue;
        const ChildAnswer answer =
            inCappedChild(false, m_folder.path(), [&] { return opening(c.path); });
        EXPECT_EQ(answer.said, cannotOpen(c.path, c.cause));
    }
}

// Bytes this process has read so far, where the system counts them.
std::optional<std::uint64_t> bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        std::uint64_t count = 0;
        if (key == "rchar:" && io >> count)
            return count;
    }
    return std::nullopt;
}

TEST_F(FileDocumentStoreOpenTest, AFileBeyondTheCapacityIsRefusedWithoutReadingIt) {
    const std::array<std::uintmax_t, 2> sizes = {Notepad::kCapacity + 1, 300u * 1000u * 1000u};
    for (const std::uintmax_t size : sizes) {
        // Sparse: it takes no room on disk.
        const std::string path = m_folder / ("enorme-" + std::to_string(size) + ".txt");
        std::ofstream(path, std::ios::binary).close();
        fs::resize_file(path, size);

        const std::optional<std::uint64_t> before = bytesReadSoFar();
        EXPECT_EQ(opening(path), Notepad::kBeyondCapacity) << size << " bytes";
        const std::optional<std::uint64_t> after = bytesReadSoFar();
        if (before && after) {
            EXPECT_LT(*after - *before, 1u << 20) << size << " bytes";
        }
    }
}

// A file that says it is empty but gives bytes, as one that grows while it is read:
// read as far as it goes, and refused one byte beyond the capacity.
TEST_F(FileDocumentStoreOpenTest, AFileIsReadToItsEndNotToItsSizeUpToTheCapacity) {
    const std::string path = "/proc/self/status";
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != 0)
        GTEST_SKIP() << "no file here tells a size of 0 and gives bytes";
    const std::string bytes = FileDocumentStore().read(path);
    EXPECT_NE(bytes.find("Name:"), std::string::npos);

    EXPECT_EQ(opening(path, FileDocumentStore(bytes.size() / 2)), Notepad::kBeyondCapacity);
    EXPECT_NE(FileDocumentStore(bytes.size() * 4).read(path).find("Name:"), std::string::npos);
}

} // namespace
} // namespace letrano::notepad
