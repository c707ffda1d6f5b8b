// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Failure.h"
#include "notepad/Documents.h"
#include "notepad/FileDocumentStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace letrano::notepad {
namespace {

using Answer = ConfirmationBox::Answer;

// A desktop that answers from queues and a store in memory whose writes can fail.
class FakeDesktop : public ConfirmationBox, public FileDialogs, public DocumentStore {
public:
    Answer ask(const std::string& message) override {
        // The question is recorded before the answer is taken. Each expected question needs an
        // answer in the queue, since front() on an empty deque is undefined.
        asked.push_back(message);
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Both dialogs draw from one queue, so a test lists its choices in the order the dialogs open,
    // whichever they are.
    std::optional<std::string> chooseToOpen() override { return next(); }
    std::optional<std::string> chooseToSave() override { return next(); }
    std::string read(const std::string& path) override { return files.at(path); }
    void write(const std::string& path, std::string_view bytes) override {
        // The failure comes before the map is touched, so a failed write leaves the old contents.
        if (failWrites)
            throw Failure("Erreur d'écriture dans le flux");
        files[path] = std::string(bytes);
    }
    bool exists(const std::string& path) override { return files.count(path) != 0; }

    // An empty optional stands for a cancelled dialog; an empty queue is a mistake in the test,
    // not a cancel.
    std::optional<std::string> next() {
        auto c = choices.front();
        choices.pop_front();
        return c;
    }

    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> choices;
    std::vector<std::string> asked;
    std::map<std::string, std::string> files;
    bool failWrites = false;
};

class DocumentsTest : public ::testing::Test {
protected:
    // Marks the memo modified whenever a change leaves it with text, so that setText alone gives
    // the tests something to save.
    DocumentsTest() { memo.setChangeHandler([this] { memo.setModified(!memo.text().empty()); }); }

    Notepad memo;
    FakeDesktop desk;
    // Declared after memo and desk because it is built from them. The one desk plays the question
    // box, the dialogs and the store.
    Documents documents{memo, desk, desk, desk};
};

TEST_F(DocumentsTest, SavingUnderAnExistingNameAsksBeforeReplacingIt) {
    desk.files["/d/a.txt"] = "old";
    memo.setText("new");
    // The same existing file is chosen twice: the first try is declined and must leave "old", the
    // second is accepted.
    desk.choices = {"/d/a.txt", "/d/a.txt"};
    desk.answers = {Answer::Non, Answer::Oui};
    EXPECT_FALSE(documents.ToolButton2Click());
    EXPECT_EQ(desk.files["/d/a.txt"], "old");
    EXPECT_TRUE(documents.ToolButton2Click());
    EXPECT_EQ(desk.files["/d/a.txt"], "new");
    EXPECT_EQ(desk.asked.back(), "/d/a.txt existe déjà. Ecraser ?");
    EXPECT_EQ(documents.caption(), "Letrano - a.txt");
    EXPECT_FALSE(memo.modified());
}

// Whatever keeps the user's text from being written, the close does not go on.
TEST_F(DocumentsTest, CloseGoesOnOnlyWhenTheTextIsSafe) {
    struct Case {
        const char* name;
        std::deque<Answer> answers;
        std::deque<std::optional<std::string>> choices;
        // What FormCloseQuery must return: true lets the window close.
        bool closes;
    };
    const std::vector<Case> cases = {
        {"non", {Answer::Non}, {}, true},
        {"annuler", {Answer::Annuler}, {}, false},
        {"oui, saved", {Answer::Oui}, {"/d/b.txt"}, true},
        {"oui, dialog cancelled", {Answer::Oui}, {std::nullopt}, false},
        {"oui, overwrite declined", {Answer::Oui, Answer::Non}, {"/d/x.txt"}, false},
    };
    for (const Case& c : cases) {
        // This memo has no change handler, unlike the fixture's, so the modified mark is set by
        // hand below.
        Notepad memoHere;
        memoHere.setText("texte");
        memoHere.setModified(true);
        FakeDesktop here;
        here.files["/d/x.txt"] = "x";
        here.answers = c.answers;
        here.choices = c.choices;
        Documents docs(memoHere, here, here, here);
        // An untitled document has no file to go to, so answering Oui opens the save dialog and
        // takes one choice. Choosing /d/x.txt, which exists, then brings a second question.
        docs.SetDocumentTitle(Documents::kUntitled);
        EXPECT_EQ(docs.FormCloseQuery(), c.closes) << c.name;
        EXPECT_EQ(memoHere.text(), "texte") << c.name;
    }
}

TEST_F(DocumentsTest, FailedSaveKeepsTheWindowOpenAndSaysWhy) {
    memo.setText("texte");
    desk.answers = {Answer::Oui};
    desk.choices = {"/d/c.txt"};
    desk.failWrites = true;
    documents.SetDocumentTitle(Documents::kUntitled);
    // A failed write comes out as an exception, not as false, so the cause reaches the caller. The
    // text stays marked modified and the document untitled, so a later save starts afresh.
    EXPECT_THROW(documents.FormCloseQuery(), Failure);
    EXPECT_TRUE(memo.modified());
    EXPECT_EQ(documents.path(), "Sans titre");
}

// A document written as the desktop's editors write it comes into the notepad as its
// Windows-1252 bytes and goes back to disk as it came; one holding a character the
// notepad cannot hold is refused, the notepad and the document as they were.
TEST(DocumentEncodingTest, AFileOpensAndIsSavedBackInItsOwnEncoding) {
    const std::string e = "\xC3\xA9"; // "é" in UTF-8
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        std::string file;
        std::string text;                 // in the notepad, or the failure's cause
        std::optional<std::string> saved; // when it is not the file as it was
        bool refused;
    } cases[] = {
        {"UTF-8 with accents and the euro",
         "\xC3\x89l\xC3\xA8ve\r\nd" + e + "j\xC3\xA0 \xE2\x82\xAC 5",
         "\xC9l\xE8ve\r\nd\xE9j\xE0 \x80 5", std::nullopt, false},
        {"UTF-8 with its mark", mark + "caf" + e + "\r\n", "caf\xE9\r\n", std::nullopt, false},
        {"the mark before ASCII", mark + "abc", "abc", std::nullopt, false},
        {"UTF-8 letters of 0x80-0x9F and a C1 control", "c\xC5\x93ur \xE2\x80\x99 \xC2\x81",
         "c\x9Cur \x92 \x81", std::nullopt, false},
        {"UTF-8 with a lone LF", "caf" + e + "\nfin", "caf\xE9\r\nfin", "caf" + e + "\r\nfin",
         false},
        {"a character beyond Windows-1252 at line 3", "un\r\n" + e + "\r\ntrois \xC5\x91",
         "Le caractère « \xC5\x91 » (U+0151, ligne 3) ne peut pas être écrit dans le bloc-notes",
         std::nullopt, true},
        {"an emoji after lone breaks", "a\nb\rc\r\n\xF0\x9F\x98\x80",
         "Le caractère « \xF0\x9F\x98\x80 » (U+1F600, ligne 4) ne peut pas être écrit dans le "
         "bloc-notes",
         std::nullopt, true},
        {"Windows-1252, not UTF-8", "\xC9l\xE8ve \x80 \x9C", "\xC9l\xE8ve \x80 \x9C", std::nullopt,
         false},
        {"ASCII", "bonjour\r\n", "bonjour\r\n", std::nullopt, false},
        {"UTF-8 then a Windows-1252 byte", e + "t\xE9", e + "t\xE9", std::nullopt, false},
        {"an overlong form", "a\xC0\xAF", "a\xC0\xAF", std::nullopt, false},
        {"a surrogate", "\xED\xA0\x80", "\xED\xA0\x80", std::nullopt, false},
        {"a sequence cut at the end", "caf\xC3", "caf\xC3", std::nullopt, false},
        {"the mark before Windows-1252", mark + "\xE9", mark + "\xE9", std::nullopt, false},
    };
    test::TempFolder folder("encodings");
    int number = 0;
    for (const auto& c : cases) {
        const std::string path = folder / ("doc" + std::to_string(++number) + ".txt");
        test::writeBytes(path, c.file);
        const std::string before = folder / "avant.txt";
        test::writeBytes(before, "avant");
        Notepad memo;
        FakeDesktop desk;
        FileDocumentStore store;
        Documents documents(memo, desk, desk, store);
        documents.LoadDocument(before);

        if (c.refused) {
            try {
                documents.LoadDocument(path);
                ADD_FAILURE() << c.name << ": opened";
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.what(),
                          "Impossible d'ouvrir le fichier \"" + path + "\". " + c.text)
                    << c.name;
            }
            EXPECT_EQ(memo.text(), "avant") << c.name;
            EXPECT_EQ(documents.path(), before) << c.name;
            EXPECT_EQ(documents.caption(), "Letrano - avant.txt") << c.name;
            EXPECT_EQ(test::readBytes(path), c.file) << c.name;
            continue;
        }
        documents.LoadDocument(path);
        EXPECT_EQ(memo.text(), c.text) << c.name;
        EXPECT_TRUE(documents.ToolButton2Click()) << c.name;
        EXPECT_EQ(test::readBytes(path), c.saved.value_or(c.file)) << c.name;
    }
}

// What was opened as UTF-8 is saved as UTF-8; a name given back after an unclean end is
// written as its file is; a new document is Windows-1252.
TEST_F(DocumentsTest, ADocumentIsWrittenInTheEncodingItCameIn) {
    const std::string mark = "\xEF\xBB\xBF";
    desk.files["/d/marque.txt"] = mark + "caf\xC3\xA9";
    desk.files["/d/ancien.txt"] = "caf\xE9";
    desk.answers = {Answer::Oui};
    documents.LoadDocument("/d/marque.txt");
    memo.setText("caf\xE9 cr\xE8me");
    EXPECT_TRUE(documents.ToolButton2Click());
    EXPECT_EQ(desk.files["/d/marque.txt"], mark + "caf\xC3\xA9 cr\xC3\xA8me");

    const struct {
        const char* name;
        std::string written;
    } givenBack[] = {
        {"/d/marque.txt", mark + "cr\xC3\xA8me"},
        {"/d/ancien.txt", "cr\xE8me"},
        {"/d/absent.txt", "cr\xE8me"},
    };
    for (const auto& c : givenBack) {
        documents.SetDocumentTitle(c.name);
        memo.setText("cr\xE8me");
        desk.answers = {Answer::Oui};
        EXPECT_TRUE(documents.ToolButton2Click()) << c.name;
        EXPECT_EQ(desk.files[c.name], c.written) << c.name;
    }

    documents.LoadDocument("/d/marque.txt");
    documents.SetDocumentTitle(Documents::kUntitled);
    memo.setText("cr\xE8me");
    desk.choices = {"/d/neuf.txt"};
    EXPECT_TRUE(documents.ToolButton2Click());
    EXPECT_EQ(desk.files["/d/neuf.txt"], "cr\xE8me");
}

TEST(FileDocumentStoreTest, EveryByteSurvivesAndAFailedWriteLeavesTheOldFile) {
    // The process number keeps two runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("letrano-docs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "all.txt").string();
    std::string all;
    // Zero bytes, lone CRs and lone LFs are all in here, so a store that stopped at a zero or
    // changed line ends would be caught.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    FileDocumentStore store;
    store.write(path, all);
    EXPECT_EQ(store.read(path), all);
    EXPECT_TRUE(store.exists(path));

    // The folder "gone" is never made, so both the write and the read below must fail.
    const std::string missingFolder = (folder / "gone" / "x.txt").string();
    try {
        store.write(missingFolder, "x");
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Impossible de créer le fichier \"" + missingFolder +
                      "\". Le fichier spécifié est introuvable");
    }
    try {
        store.read(missingFolder);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Impossible d'ouvrir le fichier \"" + missingFolder +
                      "\". Le fichier spécifié est introuvable");
    }
    // Nothing is left behind, and the old file is whole.
    EXPECT_EQ(store.read(path), all);
    // Counts the entries of the folder: all.txt alone, with no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace letrano::notepad
