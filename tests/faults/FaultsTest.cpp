// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Faults from the world around the program: folders that cannot be written or that
// vanish, a full disk, files that are not text, too big or garbage, mask pictures
// that are missing or broken. Each one must show a clear message, keep the program
// running and lose none of the user's text or choices.
//
// Messages are written here in UTF-8, as the program shows them; notepad texts are
// Windows-1252 bytes, written with \x escapes.

#include "notepad/Notepad.h"
#include "masks/FileMaskPictureLoader.h"
#include "scan/ScanTables.h"
#include "tests/support/TempFolder.h"
#include "tools/replay/AlwaysLoadedMasks.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/StateLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace letrano::replay {
namespace {

namespace fs = std::filesystem;

// --- helpers ----------------------------------------------------------------------

using test::TempFolder;
using test::namesIn;
using test::readBytes;
using test::writeBytes;

std::string randomBytes(std::size_t size, std::uint32_t start) {
    std::mt19937 random(start);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(byte(random));
    return bytes;
}

// Compares two large byte strings without printing megabytes when they differ.
testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected)
        return testing::AssertionSuccess();
    const auto diff = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(diff.first - actual.begin());
    return testing::AssertionFailure()
           << "sizes " << actual.size() << " and " << expected.size() << ", first difference at "
           << at << ": " << quotedText(std::string_view(actual).substr(at, 16)) << " instead of "
           << quotedText(std::string_view(expected).substr(at, 16));
}

// The program as the replay driver runs it; each call of run() gives the lines the
// user saw during that part of the script.
class Session {
public:
    explicit Session(const std::optional<std::string>& settingsPath = std::nullopt,
                     scan::MaskPictureLoader* masks = nullptr)
        : m_runner(masks ? *masks : m_alwaysLoaded, m_out) {
        m_runner.start(settingsPath);
    }

    std::string run(std::string_view script) {
        const auto before = m_out.str().size();
        std::istringstream lines{std::string(script)};
        for (std::string line; std::getline(lines, line);)
            m_runner.runLine(line);
        return m_out.str().substr(before);
    }

    form::MainForm& form() { return m_runner.form(); }
    const std::string& text() { return form().notepad().text(); }
    bool modified() { return form().notepad().modified(); }
    const std::string& caption() { return form().caption(); }
    // What the user can see of the state: the options, the fonts and the state line.
    std::string visibleState() { return run("options\nfonts\ndump\n"); }

private:
    AlwaysLoadedMasks m_alwaysLoaded;
    std::ostringstream m_out;
    ReplayRunner m_runner;
};

std::string choose(const std::string& path) { return "choose " + quotedText(path) + "\n"; }
std::string setText(std::string_view text) { return "text " + quotedText(text) + "\n"; }

const std::string kUntitledCaption = "Letrano - Sans titre";
const std::string kAskUntitled = "confirm: Enregistrer les modifications dans Sans titre? -> ";

// --- settings that cannot be written ------------------------------------------------

struct SettingsFault {
    const char* name;
    // Returns the settings path, made so that writing it fails.
    std::string (*breakIt)(const TempFolder& folder);
    // Whether this machine lets the fault happen at all.
    bool (*happens)(const TempFolder& folder);
    void (*fixIt)(const TempFolder& folder);
    // Whether the notepad's journal, beside the settings file, cannot be written either.
    bool journalFails;
};

bool always(const TempFolder&) { return true; }

const std::array<SettingsFault, 3> kSettingsFaults = {{
    {"FolderMissing",
     [](const TempFolder& folder) { return folder / "absent/Letrano.INI"; }, always,
     [](const TempFolder& folder) { fs::create_directories(folder / "absent"); }, true},
    {"PathIsAFolder",
     [](const TempFolder& folder) {
         fs::create_directories(folder / "Letrano.INI");
         return folder / "Letrano.INI";
     },
     always, [](const TempFolder& folder) { fs::remove(folder / "Letrano.INI"); }, false},
    {"ReadOnlyFolder",
     [](const TempFolder& folder) {
         fs::create_directories(folder / "program");
         fs::permissions(folder / "program", fs::perms::owner_read | fs::perms::owner_exec);
         return folder / "program/Letrano.INI";
     },
     // The superuser writes in a read-only folder all the same.
     [](const TempFolder& folder) {
         const std::string probe = folder / "program/probe";
         const bool written = std::ofstream(probe).good();
         fs::remove(probe);
         return !written;
     },
     [](const TempFolder& folder) {
         fs::permissions(folder / "program", fs::perms::owner_all);
     },
     true},
}};

void PrintTo(const SettingsFault& c, std::ostream* os) { *os << c.name; }

class SettingsWriteFailureTest : public testing::TestWithParam<SettingsFault> {};

TEST_P(SettingsWriteFailureTest, CloseShowsTheErrorKeepsTheWindowAndWritesOnceFixed) {
    const SettingsFault& fault = GetParam();
    TempFolder folder(fault.name);
    const std::string path = fault.breakIt(folder);
    if (!fault.happens(folder))
        GTEST_SKIP() << "this user writes in a read-only folder: the fault cannot happen here";

    Session session(path);
    // The journal's failure is said once, in the caption, and typing goes on.
    const std::string said = session.run("menu Activerdoubleclic1\nmenu AlternanceMAJmin1\n"
                                         "speed 14\nsize \"16\"\n" +
                                         setText("lettre \xE0 finir"));
    if (fault.journalFails)
        EXPECT_TRUE(said.starts_with("title: Letrano - Sans titre - texte non mis \xC3\xA0 "
                                     "l'abri d'un arr\xC3\xAAt impr\xC3\xA9vu : ") &&
                    said.ends_with("\n") && said.find('\n') == said.size() - 1)
            << said;
    else
        EXPECT_EQ(said, "");
    const std::string before = session.visibleState();

    // The user gives up the text but the window must not close on a lost setting.
    EXPECT_EQ(session.run("answer non\nclose\n"),
              kAskUntitled + "non\nerror: Impossible d'écrire dans " + path + ".\n");
    EXPECT_EQ(session.visibleState(), before);
    EXPECT_EQ(session.text(), "lettre \xE0 finir");
    EXPECT_TRUE(session.modified());

    fault.fixIt(folder);
    EXPECT_EQ(session.run("answer non\nclose\n"), kAskUntitled + "non\nexit\n");
    EXPECT_EQ(readBytes(path), "[Form]\r\nCoche1=1\r\nCoche2=1\r\nCoche3=1\r\nCoche4=1\r\n"
                               "Police=Arial\r\nClavier=Courier New\r\nTaille=16\r\nVitesse=14\r\n");
    // Nothing is left beside it from the failed attempt.
    EXPECT_EQ(namesIn(fs::path(path).parent_path()), std::vector<std::string>{"Letrano.INI"});
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsWriteFailureTest, testing::ValuesIn(kSettingsFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a document folder that vanishes before the write ------------------------------

struct VanishingCase {
    const char* name;
    bool savedBefore; // a named document, or one still untitled
};

void PrintTo(const VanishingCase& c, std::ostream* os) { *os << c.name; }

class VanishingFolderTest : public testing::TestWithParam<VanishingCase> {};

TEST_P(VanishingFolderTest, SaveShowsTheErrorAndKeepsTextFlagAndTitle) {
    TempFolder folder(GetParam().name);
    const fs::path documents = folder.path() / "Textes";
    fs::create_directories(documents);
    const std::string path = (documents / "lettre.txt").string();
    Session session;

    std::string expected;
    std::string caption = kUntitledCaption;
    std::string save;
    if (GetParam().savedBefore) {
        ASSERT_EQ(session.run(setText("premier jet") + choose(path) + "menu Enregistrer1\n"),
                  "dialog: save -> " + path + "\ntitle: Letrano - lettre.txt\n");
        caption = "Letrano - lettre.txt";
        save = "answer oui\nmenu Enregistrer1\n";
        expected = "confirm: Enregistrer les modifications dans " + path + "? -> oui\n";
        EXPECT_EQ(session.run("type \" et la suite\"\n"), "");
    } else {
        EXPECT_EQ(session.run(setText("premier jet et la suite")), "");
        save = choose(path) + "menu Enregistrer1\n";
        expected = "dialog: save -> " + path + "\n";
    }
    const std::string text = session.text();

    fs::remove_all(documents);
    EXPECT_EQ(session.run(save), expected + "error: Impossible de créer le fichier \"" +
                                     path +
                                     "\". Le fichier spécifié est introuvable.\n");
    EXPECT_EQ(session.text(), text);
    EXPECT_TRUE(session.modified());
    EXPECT_EQ(session.caption(), caption);

    // The folder back, the same command saves what was kept.
    fs::create_directories(documents);
    const std::string titled = GetParam().savedBefore ? "" : "title: Letrano - lettre.txt\n";
    EXPECT_EQ(session.run(save), expected + titled);
    EXPECT_EQ(readBytes(path), text);
    EXPECT_FALSE(session.modified());
    EXPECT_EQ(namesIn(documents), std::vector<std::string>{"lettre.txt"});
}

INSTANTIATE_TEST_SUITE_P(Faults, VanishingFolderTest,
                         testing::Values(VanishingCase{"Untitled", false},
                                         VanishingCase{"AlreadySaved", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a full disk ------------------------------------------------------------------

enum class FullDiskWay { SmallFileSystem, FileSizeLimit };

// Makes writes beyond a small size fail, either as a full file system (a 64 KiB tmpfs,
// when the machine lets it be mounted) or as the process's file size limit; and gives
// the room back.
class DiskFault {
public:
    static constexpr std::size_t kRoom = 16 * 1024;

    DiskFault(FullDiskWay way, const fs::path& disk) : m_disk(disk) {
        fs::create_directories(disk);
        if (way == FullDiskWay::SmallFileSystem &&
            ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") == 0)
            m_mounted = true;
        m_usesLimit = !m_mounted;
    }
    ~DiskFault() {
        freeRoom();
        if (m_mounted && ::umount2(m_disk.c_str(), 0) != 0)
            ::umount2(m_disk.c_str(), MNT_DETACH);
    }
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    const char* kind() const { return m_mounted ? "a full tmpfs" : "a file size limit"; }

    // The file system is small from the start; the limit is set only around the save,
    // so that nothing else the test writes meets it.
    bool fill() {
        if (!m_usesLimit)
            return true;
        if (::getrlimit(RLIMIT_FSIZE, &m_oldLimit) != 0)
            return false;
        rlimit limit = m_oldLimit;
        limit.rlim_cur = kRoom;
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        m_limited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return m_limited;
    }

    void freeRoom() {
        if (m_mounted)
            ::mount("tmpfs", m_disk.c_str(), "tmpfs", MS_REMOUNT, "size=4m");
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
            std::signal(SIGXFSZ, m_oldSignal);
            m_limited = false;
        }
    }

private:
    fs::path m_disk;
    bool m_mounted = false;
    bool m_usesLimit = false;
    bool m_limited = false;
    rlimit m_oldLimit{};
    void (*m_oldSignal)(int) = SIG_DFL;
};

void PrintTo(FullDiskWay way, std::ostream* os) {
    *os << (way == FullDiskWay::SmallFileSystem ? "SmallFileSystem" : "FileSizeLimit");
}

class FullDiskTest : public testing::TestWithParam<FullDiskWay> {};

TEST_P(FullDiskTest, SaveShowsTheErrorAndTheOldFileStaysWhole) {
    TempFolder folder(GetParam() == FullDiskWay::SmallFileSystem ? "tmpfs" : "limit");
    // A tmpfs that cannot be mounted here falls back to the file size limit.
    DiskFault disk(GetParam(), folder.path() / "disk");
    const std::string path = folder / "disk/ancien.txt";
    std::string old;
    for (int i = 0; i < 256; ++i)
        old += "ancienne ligne " + std::to_string(i % 10) + "\r\n"; // 4 KiB
    writeBytes(path, old);
    // Bigger than the whole 64 KiB file system, and than the limit.
    std::string bigger;
    while (bigger.size() < 80 * 1024)
        bigger += "un texte bien plus long que le disque\r\n";

    Session session;
    ASSERT_EQ(session.run(choose(path) + "menu Ouvrir1\n"),
              "dialog: open -> " + path + "\ntitle: Letrano - ancien.txt\n");
    EXPECT_EQ(session.run(setText(bigger)), "");
    if (!disk.fill())
        GTEST_SKIP() << "neither a small file system nor a file size limit can be set here";
    RecordProperty("disk", disk.kind());
    const std::string ask = "confirm: Enregistrer les modifications dans " + path + "? -> oui\n";
    const std::string shown = session.run("answer oui\nmenu Enregistrer1\n");
    disk.freeRoom();
    EXPECT_EQ(shown, ask + "error: Erreur d'écriture dans le flux.\n") << "under " << disk.kind();

    EXPECT_TRUE(sameBytes(readBytes(path), old));
    EXPECT_EQ(namesIn(folder.path() / "disk"), std::vector<std::string>{"ancien.txt"});
    EXPECT_TRUE(sameBytes(session.text(), bigger));
    EXPECT_TRUE(session.modified());
    EXPECT_EQ(session.caption(), "Letrano - ancien.txt");

    // With room again, the same save writes the kept text.
    EXPECT_EQ(session.run("answer oui\nmenu Enregistrer1\n"), ask);
    EXPECT_TRUE(sameBytes(readBytes(path), bigger));
    EXPECT_FALSE(session.modified());
}

INSTANTIATE_TEST_SUITE_P(Faults, FullDiskTest,
                         testing::Values(FullDiskWay::SmallFileSystem, FullDiskWay::FileSizeLimit),
                         [](const auto& info) { return testing::PrintToString(info.param); });

// --- documents that are not text --------------------------------------------------

struct BinaryCase {
    const char* name;
    std::string onDisk;
    std::string inNotepad; // every byte kept, line breaks made CR LF
};

std::string everyByteValue() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

std::string everyByteValueCrLf() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        if (b == '\n' || b == '\r')
            bytes += "\r\n";
        else
            bytes += static_cast<char>(b);
    }
    return bytes;
}

// Random bytes in lines of 60, with CR LF as the only line break.
std::string randomBinaryLines() {
    std::string bytes = randomBytes(64 * 1024, 7031);
    std::string lines;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        lines += c == '\r' || c == '\n' ? '\0' : c;
        if (i % 60 == 59)
            lines += "\r\n";
    }
    return lines;
}

const std::string kNulsAndBreaks("\0\0abc\r\n\0\xFF\r\n\x80\x81\0", 14);

void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }

class BinaryDocumentTest : public testing::TestWithParam<BinaryCase> {};

TEST_P(BinaryDocumentTest, OpensWithEveryByteAndSavesBackByteForByte) {
    const BinaryCase& c = GetParam();
    TempFolder folder(c.name);
    const std::string path = folder / "binaire.dat";
    writeBytes(path, c.onDisk);

    Session session;
    EXPECT_EQ(session.run(choose(path) + "menu Ouvrir1\n"),
              "dialog: open -> " + path + "\ntitle: Letrano - binaire.dat\n");
    EXPECT_TRUE(sameBytes(session.text(), c.inNotepad));
    EXPECT_FALSE(session.modified());
    const std::string state = session.run("dump\n");
    EXPECT_EQ(state.substr(state.find(" text=")), " text=" + quotedText(c.inNotepad) + "\n");

    // Unmodified and named: the save asks nothing and writes the notepad's bytes.
    EXPECT_EQ(session.run("menu Enregistrer1\n"), "");
    EXPECT_TRUE(sameBytes(readBytes(path), c.inNotepad));
    // Opened again, nothing moves: the round trip is stable.
    EXPECT_EQ(session.run(choose(path) + "menu Ouvrir1\n"), "dialog: open -> " + path + "\n");
    EXPECT_TRUE(sameBytes(session.text(), c.inNotepad));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BinaryDocumentTest,
    testing::Values(BinaryCase{"EveryByteValue", everyByteValue(), everyByteValueCrLf()},
                    BinaryCase{"NulBytesAndCrLf", kNulsAndBreaks, kNulsAndBreaks},
                    BinaryCase{"RandomBytesInCrLfLines", randomBinaryLines(), randomBinaryLines()},
                    BinaryCase{"CrBeforeCrLf", "\r\r\n", "\r\n\r\n"},
                    BinaryCase{"LfThenCr", "\n\r", "\r\n\r\n"},
                    BinaryCase{"LoneCrAtTheEnd", "a\r", "a\r\n"},
                    BinaryCase{"OnlyNuls", std::string(1000, '\0'), std::string(1000, '\0')}),
    [](const auto& info) { return std::string(info.param.name); });

// --- documents beyond the notepad's capacity ----------------------------------------

struct HugeCase {
    const char* name;
    void (*make)(const std::string& path);
};

// Written by blocks: a file of one byte repeated.
void writeRepeated(const std::string& path, char byte, std::size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string block(1 << 20, byte);
    for (std::size_t done = 0; done < size; done += block.size())
        file.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), size - done)));
    ASSERT_TRUE(file.good());
}

const std::array<HugeCase, 2> kHugeCases = {{
    // One byte beyond, made sparse: NUL bytes that take no room on disk.
    {"OneByteBeyond",
     [](const std::string& path) {
         std::ofstream(path, std::ios::binary).close();
         fs::resize_file(path, notepad::Notepad::kCapacity + 1);
     }},
    // Half the capacity on disk, but each lone LF becomes CR LF in the notepad.
    {"LineBreaksBeyond",
     [](const std::string& path) { writeRepeated(path, '\n', notepad::Notepad::kCapacity / 2 + 1); }},
}};

void PrintTo(const HugeCase& c, std::ostream* os) { *os << c.name; }

class HugeDocumentTest : public testing::TestWithParam<HugeCase> {};

TEST_P(HugeDocumentTest, OpeningShowsTheErrorAndKeepsTextAndTitle) {
    TempFolder folder(GetParam().name);
    const std::string path = folder / "enorme.txt";
    GetParam().make(path);

    Session session;
    EXPECT_EQ(session.run(setText("brouillon")), "");
    EXPECT_EQ(session.run("answer non\n" + choose(path) + "menu Ouvrir1\n"),
              kAskUntitled + "non\ndialog: open -> " + path +
                  "\nerror: Le texte dépasse la capacité du mémo.\n");
    EXPECT_TRUE(sameBytes(session.text(), "brouillon"));
    EXPECT_TRUE(session.modified());
    EXPECT_EQ(session.caption(), kUntitledCaption);
    // The program goes on: the next command runs as usual.
    EXPECT_EQ(session.run("type \"!\"\n"), "");
    EXPECT_TRUE(sameBytes(session.text(), "!brouillon"));
}

INSTANTIATE_TEST_SUITE_P(Faults, HugeDocumentTest, testing::ValuesIn(kHugeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HugeDocumentBoundaryTest, ADocumentOfExactlyTheCapacityOpensWhole) {
    TempFolder folder("capacity");
    const std::string path = folder / "plein.txt";
    std::ofstream(path, std::ios::binary).close();
    fs::resize_file(path, notepad::Notepad::kCapacity);

    Session session;
    EXPECT_EQ(session.run(choose(path) + "menu Ouvrir1\n"),
              "dialog: open -> " + path + "\ntitle: Letrano - plein.txt\n");
    EXPECT_EQ(session.text().size(), notepad::Notepad::kCapacity);
    EXPECT_EQ(session.text().find_first_not_of('\0'), std::string::npos);
}

// --- a settings file of garbage -------------------------------------------------

constexpr std::size_t kGarbageBytes = 10u * 1024u * 1024u;

struct GarbageCase {
    const char* name;
    std::string (*make)();
};

const std::array<GarbageCase, 3> kGarbageCases = {{
    {"RandomBytes", [] { return randomBytes(kGarbageBytes, 90210); }},
    {"OneLineWithoutBreak", [] { return std::string(kGarbageBytes, '#'); }},
    {"NulBytes", [] { return std::string(kGarbageBytes, '\0'); }},
}};

void PrintTo(const GarbageCase& c, std::ostream* os) { *os << c.name; }

class GarbageSettingsTest : public testing::TestWithParam<GarbageCase> {};

TEST_P(GarbageSettingsTest, StartsWithEveryDefaultAndCloseAddsTheKeysKeepingTheGarbage) {
    TempFolder folder(GetParam().name);
    const std::string path = folder / "Letrano.INI";
    const std::string garbage = GetParam().make();
    writeBytes(path, garbage);

    Session defaults;
    Session session(path);
    const std::string state = session.visibleState();
    EXPECT_EQ(state, defaults.visibleState());
    EXPECT_NE(state.find(" t1=on/2500 "), std::string::npos);
    EXPECT_NE(state.find(" speed=10 "), std::string::npos);

    EXPECT_EQ(session.run("close\n"), "exit\n");
    const bool endsWithBreak = garbage.back() == '\r' || garbage.back() == '\n';
    EXPECT_TRUE(sameBytes(readBytes(path),
                          garbage + (endsWithBreak ? "" : "\r\n") +
                              "[Form]\r\nCoche1=1\r\nCoche2=1\r\nCoche3=0\r\nCoche4=0\r\n"
                              "Police=Arial\r\nClavier=Courier New\r\nTaille=12\r\nVitesse=10\r\n"));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Letrano.INI"});
}

INSTANTIATE_TEST_SUITE_P(Faults, GarbageSettingsTest, testing::ValuesIn(kGarbageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- mask pictures missing or broken ----------------------------------------------

// The pictures in the order the scan needs them: ligne 1 to ligne 5.
const std::array<std::string, 5> kPictures = {"Cache3", "Cache4", "Cache5", "Cache6", "Cache2"};

enum class PictureFault { Missing, Empty, Garbage, Directory, TruncatedHeader };

struct MaskCase {
    const char* name;
    bool folderExists;  // the program folder itself
    bool imagesIsAFile; // a file named Images where the folder should be
    std::array<PictureFault, 5> faults;
};

std::string pictureError(const std::string& file, PictureFault fault, bool imagesIsAFile) {
    const std::string cannotOpen = "Impossible d'ouvrir le fichier \"" + file + "\". ";
    if (imagesIsAFile)
        return cannotOpen + "Le chemin d'accès spécifié est introuvable.";
    switch (fault) {
    case PictureFault::Missing:
        return cannotOpen + "Le fichier spécifié est introuvable.";
    case PictureFault::Directory:
        return cannotOpen + "Accès refusé.";
    case PictureFault::Empty:
    case PictureFault::Garbage:
    case PictureFault::TruncatedHeader:
        break;
    }
    return "Image bitmap incorrecte.";
}

void makePicture(const fs::path& file, PictureFault fault) {
    switch (fault) {
    case PictureFault::Missing:
        break;
    case PictureFault::Empty:
        writeBytes(file, "");
        break;
    case PictureFault::Garbage:
        writeBytes(file, randomBytes(4096, 4242));
        break;
    case PictureFault::Directory:
        fs::create_directories(file);
        break;
    case PictureFault::TruncatedHeader:
        writeBytes(file, std::string("BM\x36\x00\x00\x00\x00\x00", 8));
        break;
    }
}

using PF = PictureFault;
constexpr std::array<PF, 5> kAll(PF fault) { return {fault, fault, fault, fault, fault}; }

const std::array<MaskCase, 7> kMaskCases = {{
    {"ProgramFolderMissing", false, false, kAll(PF::Missing)},
    {"ImagesFolderMissing", true, false, kAll(PF::Missing)},
    {"ImagesIsAFile", true, true, kAll(PF::Missing)},
    {"EmptyFiles", true, false, kAll(PF::Empty)},
    {"GarbageFiles", true, false, kAll(PF::Garbage)},
    {"DirectoriesInPlace", true, false, kAll(PF::Directory)},
    {"EachItsOwnFault", true, false,
     {PF::Missing, PF::Empty, PF::Garbage, PF::Directory, PF::TruncatedHeader}},
}};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class MaskPicturesTest : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskPicturesTest, EachErrorShowsOnceTheScanGoesOnAndAPressStillTypes) {
    const MaskCase& c = GetParam();
    TempFolder folder(c.name);
    const fs::path program = folder.path() / "program";
    if (c.folderExists)
        fs::create_directories(program);
    if (c.imagesIsAFile) {
        writeBytes(program / "Images", "pas un dossier");
    } else if (c.folderExists && c.faults != kAll(PF::Missing)) {
        fs::create_directories(program / "Images");
        for (std::size_t i = 0; i < kPictures.size(); ++i)
            makePicture(program / "Images" / (kPictures[i] + ".bmp"), c.faults[i]);
    }
    scan::FileMaskPictureLoader loader(program.string());
    Session session(std::nullopt, &loader);
    const auto step = [&] {
        return session.run("wait " +
                           std::to_string(session.form().timers().timer1.interval()) + "\n");
    };

    // Three whole cycles over the row selectors: each picture's error once, in the
    // order the rows come, and the scan never stops.
    std::string shown;
    const std::array<int, 6> cycle = {59, 60, 61, 62, 63, 64};
    for (int round = 0; round < 3; ++round) {
        for (const int position : cycle) {
            shown += step();
            ASSERT_EQ(session.form().keyboard().position, position) << "round " << round;
            // The highlight follows the scan even where the picture failed.
            if (scan::isRowSelector(position)) {
                EXPECT_EQ(session.form().keyboard().downButton, scan::entryAt(position).button);
            }
        }
    }
    std::string expected;
    for (std::size_t i = 0; i < kPictures.size(); ++i)
        expected += "error: " +
                    pictureError(loader.fullName("Images\\" + kPictures[i] + ".bmp"),
                                 c.faults[i], c.imagesIsAFile) +
                    "\n";
    EXPECT_EQ(shown, expected);
    // The mask stays shown, without its picture.
    EXPECT_NE(session.run("options\n").find("mask=shown"), std::string::npos);

    // ligne 1, then "e" when it is highlighted: the press types it.
    ASSERT_EQ(step() + step(), "");
    ASSERT_EQ(session.form().keyboard().position, 60);
    EXPECT_EQ(session.run("click\n"), "");
    for (int key = 1; key <= 3; ++key)
        EXPECT_EQ(step(), "");
    ASSERT_EQ(session.form().keyboard().position, 3);
    EXPECT_EQ(session.form().keyboard().downButton, 3);
    EXPECT_EQ(session.run("click\n"), "");
    EXPECT_EQ(session.text(), "e");
}

INSTANTIATE_TEST_SUITE_P(Faults, MaskPicturesTest, testing::ValuesIn(kMaskCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace letrano::replay
