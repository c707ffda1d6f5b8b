// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/NotepadEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrano::notepad {
namespace {

// Checks how NotepadEditor changes a Notepad's text, caret and insert mode, with a fake host that
// only records focus requests and key presses. Each test starts from given(), which puts the memo
// and the editor in a known state, and the fixture's change handler keeps the modified flag in
// step with whether there is text. Edits show in the memo at once, whereas End and Home are only
// queued on the host and must be read from its key list.
class FakeHost : public EditorHost {
public:
    void focusNotepad() override { focused = true; }
    void queueKeyPress(KeyPress key) override { keys.push_back(key); }

    bool focused = false;
    std::vector<KeyPress> keys;
};

class NotepadEditorTest : public ::testing::Test {
protected:
    NotepadEditorTest() {
        memo.setChangeHandler([this] { memo.setModified(!memo.text().empty()); });
    }

    // The text goes in before the caret, because setting a new text moves the caret back to 0.
    void given(const std::string& text, Offset caret, bool insertMode) {
        memo.setText(text);
        memo.setSelStart(caret);
        editor.setInsertMode(insertMode);
    }

    Notepad memo;
    FakeHost host;
    // Declared after the memo and the host because members are initialised in declaration order
    // and the editor is built from both.
    NotepadEditor editor{memo, host};
};

TEST_F(NotepadEditorTest, TypeTextAppendsOrInsertsByInsertMode) {
    struct Case {
        const char* name;
        const char* text;
        Offset caret;
        bool insertMode;
        const char* typed;
        const char* result;
    };
    // Without insert mode the caret is ignored: "ab" with the caret at 1 becomes "abx", while
    // insert mode gives "axb".
    const std::vector<Case> cases = {
        {"append", "ab", 1, false, "x", "abx"},
        {"insert inside", "ab", 1, true, "x", "axb"},
        {"insert at the end", "ab", 2, true, "x", "abx"},
        {"insert at the start", "ab", 0, true, "x", "xab"},
        {"insert a line break", "ab", 1, true, "\r\n", "a\r\nb"},
    };
    for (const Case& c : cases) {
        given(c.text, c.caret, c.insertMode);
        editor.TypeText(c.typed);
        EXPECT_EQ(memo.text(), c.result) << c.name;
        // Insert mode lasts for one insertion, so a caller must switch it on again before the
        // next.
        EXPECT_FALSE(editor.insertMode()) << c.name;
        EXPECT_EQ(memo.selStart(), 0) << c.name; // the whole text was set again
        EXPECT_TRUE(memo.modified()) << c.name;
    }
}

TEST_F(NotepadEditorTest, EmptyInsertionStillEndsInsertModeAndTakesTheFocus) {
    given("ab", 1, true);
    editor.TypeText("");
    EXPECT_EQ(memo.text(), "ab");
    // The text did not change, so the caret is not sent back to 0 as it is after a real insertion.
    EXPECT_EQ(memo.selStart(), 1);
    EXPECT_FALSE(editor.insertMode());
    EXPECT_TRUE(host.focused);
}

TEST_F(NotepadEditorTest, InsertionGoesInFrontOfASelectionWithoutReplacingIt) {
    given("abcd", 1, true);
    // The selection covers "bc"; both letters must survive, with "x" placed at its start.
    memo.setSelLength(2);
    editor.InsertAtCaret("x");
    EXPECT_EQ(memo.text(), "axbcd");
}

TEST_F(NotepadEditorTest, EraseCharacter) {
    struct Case {
        const char* name;
        const char* text;
        Offset caret;
        bool insertMode;
        const char* result;
        Offset caretAfter;
    };
    // Without insert mode the last byte goes, wherever the caret is, and the caret ends up behind
    // the text. A CR LF therefore takes two calls to remove. In insert mode the character before
    // the caret goes: "abc" at 2 loses "b" and the caret steps to 1, but at 0 there is nothing
    // before it and "a" is taken instead.
    const std::vector<Case> cases = {
        {"last character", "abc", 1, false, "ab", 2},
        {"line break leaves a lone CR", "ab\r\n", 0, false, "ab\r", 3},
        {"lone CR next", "ab\r", 0, false, "ab", 2},
        {"empty text", "", 0, false, "", 0},
        {"in front of the caret", "abc", 2, true, "ac", 1},
        {"caret at 0 takes the first", "abc", 0, true, "bc", 0},
        {"empty text in insert mode", "", 0, true, "", 0},
    };
    for (const Case& c : cases) {
        given(c.text, c.caret, c.insertMode);
        editor.EraseCharacter();
        EXPECT_EQ(memo.text(), c.result) << c.name;
        EXPECT_EQ(memo.selStart(), c.caretAfter) << c.name;
        EXPECT_FALSE(editor.insertMode()) << c.name;
    }
}

TEST_F(NotepadEditorTest, ErasingTheOnlyCharacterClearsModified) {
    given("a", 0, false);
    EXPECT_TRUE(memo.modified());
    editor.EraseCharacter();
    EXPECT_FALSE(memo.modified());
}

TEST_F(NotepadEditorTest, MoveCaretToEndAndTheQueuedKeys) {
    given("abc", 1, false);
    editor.MoveCaretToEnd();
    EXPECT_EQ(memo.selStart(), 3);
    EXPECT_EQ(memo.selLength(), 0);
    editor.PressEndKey();
    editor.PressHomeKey();
    EXPECT_EQ(host.keys, (std::vector<KeyPress>{KeyPress::End, KeyPress::Home}));
    EXPECT_EQ(memo.selStart(), 3); // nothing happens before the event ends
}

} // namespace
} // namespace letrano::notepad
