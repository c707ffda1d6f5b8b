// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "send/SentTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace letrano::send {

namespace {

namespace fs = std::filesystem;

class SentTextsTest : public testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("letrano-sent-" + std::string(testing::UnitTest::GetInstance()
                                                      ->current_test_info()
                                                      ->name()) +
                    "-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    std::string path() const { return (m_folder / "letrano.ENVOIS").string(); }

    fs::path m_folder;
};

// Texts with what the file's own marks are made of come back exactly.
TEST(SentTextsFormat, EveryTextComesBackWhole) {
    const std::deque<SentText> texts = {
        {"2027-01-03 08:15", "Mousepad – Sans titre 1", "Bonjour Marie"},
        {"2027-01-03 08:16", "XTerm\tà onglets", "ligne 1\nligne 2\r\n\\n n'est pas un saut"},
        {"2027-01-03 08:17", "", "«œ€Ç» \\"},
    };
    EXPECT_EQ(parseSentTexts(formatSentTexts(texts)), texts);
}

// A damaged line costs only itself: cut fields, unknown escapes, broken UTF-8, an
// empty text, or a file cut in the middle of its last line.
TEST(SentTextsFormat, DamagedLinesArePassedBy) {
    const SentText good{"d", "Mousepad", "Bonjour"};
    const std::string line = formatSentTexts({good});
    const std::string damaged[] = {
        "d\tMousepad\n",
        "d\tMousepad\tBon\\qjour\n",
        "d\tMousepad\tBon\\\n",
        "d\tMouse\xC3pad\tBonjour\n",
        "d\tMousepad\t\n",
        "\n",
    };
    for (const std::string& bad : damaged) {
        const std::deque<SentText> read = parseSentTexts(line + bad + line);
        EXPECT_EQ(read, (std::deque<SentText>{good, good})) << bad;
    }
    EXPECT_EQ(parseSentTexts(line + line.substr(0, 5)), std::deque<SentText>{good});
}

TEST_F(SentTextsTest, TheLastFiftyAreKeptInAFileForTheUserAlone) {
    SentTexts sent;
    sent.usePath(path());
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(sent.add({"d", "Mousepad", "texte " + std::to_string(i)}));
    ASSERT_EQ(sent.texts().size(), SentTexts::kKept);
    EXPECT_EQ(sent.texts().front().text, "texte 10");
    struct stat status {};
    ASSERT_EQ(::stat(path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    SentTexts again;
    again.usePath(path());
    EXPECT_EQ(again.texts(), sent.texts());
}

// A file that cannot be written loses nothing of this run.
TEST_F(SentTextsTest, AFailedWriteKeepsTheTextForTheRun) {
    SentTexts sent;
    sent.usePath((m_folder / "absent" / "letrano.ENVOIS").string());
    EXPECT_FALSE(sent.add({"d", "Mousepad", "Bonjour"}));
    ASSERT_EQ(sent.texts().size(), 1u);
    EXPECT_EQ(sent.texts().front().text, "Bonjour");
}

} // namespace

} // namespace letrano::send
