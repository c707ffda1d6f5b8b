// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrases/PhraseStore.h"
#include "phrases/ShippedPhrases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace letrano::phrases {

namespace {

namespace fs = std::filesystem;

// Drives PhraseStore against a real folder, checking both what a store holds in memory and what it
// leaves on disk. A test puts a file, a folder or nothing at path(), calls usePath() to load it,
// then looks at groups() and notice(). replace() is the one call here that changes the phrases,
// and its result tells whether they reached the disk, not whether the store took them. The helpers
// read and write raw bytes, so line ends and damaged text are compared exactly.
class PhraseStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id keep tests run side by side out of one another's
        // folders.
        m_folder = fs::temp_directory_path() /
                   ("letrano-phrases-" +
                    std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(::getpid()));
        // A run that was killed skips TearDown, and process ids come round again, so leftovers go
        // first.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    std::string path() const { return (m_folder / "letrano.PHRASES").string(); }
    void write(const std::string& bytes) const {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // a store opens the file.
        std::ofstream(path(), std::ios::binary) << bytes;
    }
    static std::string read(const std::string& at) {
        std::ifstream file(at, std::ios::binary);
        // A file that cannot be opened gives an empty string here, not a failure.
        return {std::istreambuf_iterator<char>(file), {}};
    }
    static unsigned mode(const std::string& at) {
        // Zeroed first, so a file that is not there shows as mode 0 and fails the comparison with
        // 0600.
        struct stat status {};
        ::stat(at.c_str(), &status);
        return status.st_mode & 0777;
    }

    fs::path m_folder;
};

TEST_F(PhraseStoreTest, WithoutAFileTheShippedPhrasesStandInAndNothingIsWritten) {
    PhraseStore store;
    store.usePath(path());
    EXPECT_EQ(store.groups(), shippedPhrases());
    EXPECT_TRUE(store.notice().empty());
    EXPECT_FALSE(fs::exists(path()));
}

TEST_F(PhraseStoreTest, ChangedPhrasesAreWrittenForTheUserAloneAndReadAgain) {
    ::umask(022);
    PhraseStore store;
    store.usePath(path());
    const std::vector<PhraseGroup> mine = {{"Réponses", {"Oui", "Non merci"}}};
    EXPECT_TRUE(store.replace(mine));
    // Under the umask of 022 a file created with the usual 0666 would come out as 0644, so 0600
    // has to come from the store itself.
    EXPECT_EQ(mode(path()), 0600u);
    EXPECT_EQ(read(path()), "[Réponses]\nOui\nNon merci\n");
    // A second store has only the file to go by, which shows that the phrases survive a restart.
    PhraseStore next;
    next.usePath(path());
    EXPECT_EQ(next.groups(), mine);
}

// Lines that make no sense are copied aside before a write could drop them, and a
// second start that finds the same damage does not copy them again.
TEST_F(PhraseStoreTest, DamagedLinesAreKeptAsideOnce) {
    write("[Réponses]\nOui\nd\xE9j\xE0 vu\r\nNon\n");
    // Loading leaves the damaged line in the file, so the second pass meets it again and gives the
    // same notice.
    for (int start = 0; start < 2; ++start) {
        PhraseStore store;
        store.usePath(path());
        EXPECT_EQ(store.groups(), (std::vector<PhraseGroup>{{"Réponses", {"Oui", "Non"}}}));
        EXPECT_EQ(store.notice(),
                  "letrano.PHRASES : 1 ligne illisible gardée dans letrano.PHRASES.illisible");
    }
    // The line is kept byte for byte with its own CR LF, and stands there once after two starts.
    EXPECT_EQ(read(asidePath(path())), "d\xE9j\xE0 vu\r\n");
    EXPECT_EQ(mode(asidePath(path())), 0600u);
    PhraseStore store;
    store.usePath(path());
    // Writing back the groups just read is enough to drop the damaged line from the file; the copy
    // aside must outlive that.
    EXPECT_TRUE(store.replace(store.groups()));
    EXPECT_EQ(read(path()), "[Réponses]\nOui\nNon\n");
    EXPECT_EQ(read(asidePath(path())), "d\xE9j\xE0 vu\r\n");
}

// A file the program will not read is never written over: what the user does is kept
// for the run, and the title says why it is not written.
TEST_F(PhraseStoreTest, AFileOverOneMebibyteIsRefusedAndLeftAsItIs) {
    // The heading line takes 12 bytes in UTF-8 and the last line break one, so the file is 13
    // bytes over the limit.
    const std::string huge = "[Réponses]\n" + std::string(kMaxPhrasesFileBytes, 'a') + "\n";
    write(huge);
    PhraseStore store;
    store.usePath(path());
    EXPECT_EQ(store.groups(), shippedPhrases());
    EXPECT_EQ(store.notice(),
              "phrases non lues : letrano.PHRASES dépasse 1 Mio, il reste tel quel et n'est pas "
              "modifié");
    // False speaks of the disk only: the new group is in memory all the same, and the notice
    // changes from not read to not saved.
    EXPECT_FALSE(store.replace({{"Réponses", {"Oui"}}}));
    EXPECT_EQ(store.groups(), (std::vector<PhraseGroup>{{"Réponses", {"Oui"}}}));
    EXPECT_EQ(store.notice(), "phrases non enregistrées : letrano.PHRASES reste tel quel");
    EXPECT_EQ(read(path()), huge);
}

TEST_F(PhraseStoreTest, AFolderInThePlaceOfTheFileIsNeitherReadNorReplaced) {
    fs::create_directories(path());
    PhraseStore store;
    store.usePath(path());
    EXPECT_EQ(store.notice(), "phrases non lues : letrano.PHRASES n'est pas un fichier");
    EXPECT_FALSE(store.replace({}));
    EXPECT_TRUE(fs::is_directory(path()));
}

TEST_F(PhraseStoreTest, AFailedWriteIsToldAndThePhrasesStayForTheRun) {
    PhraseStore store;
    // The folder "absent" is never created, so the file can be neither found nor written.
    store.usePath((m_folder / "absent" / "letrano.PHRASES").string());
    EXPECT_FALSE(store.replace({{"Réponses", {"Oui"}}}));
    EXPECT_TRUE(store.notice().starts_with("phrases non enregistrées : ")) << store.notice();
    EXPECT_EQ(store.groups(), (std::vector<PhraseGroup>{{"Réponses", {"Oui"}}}));
}

} // namespace

} // namespace letrano::phrases
