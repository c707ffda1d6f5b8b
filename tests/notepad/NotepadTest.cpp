// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Failure.h"
#include "notepad/FixedWidthWrapper.h"
#include "notepad/Notepad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrano::notepad {
namespace {

// Checks the notepad's rules for text, caret, selection, lines and capacity, and when its change
// event runs. The fixture's handler counts the events, and tests that care about a single step set
// the counter back to 0 after their setup. Since a new text resets the caret and moving the caret
// drops the selection, tests set the text first, then the caret, then the selection length.
// Offsets count bytes, so a CR LF takes two.
class NotepadTest : public ::testing::Test {
protected:
    NotepadTest() {
        memo.setChangeHandler([this] { ++changes; });
    }

    Notepad memo;
    int changes = 0;
};

TEST_F(NotepadTest, SettingTheSameTextDoesNothingAtAll) {
    memo.setText("abc");
    memo.setSelStart(2);
    changes = 0;
    memo.setText("abc");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(memo.selStart(), 2);
}

TEST_F(NotepadTest, SettingANewTextPutsTheCaretAtTheStart) {
    memo.setText("abc");
    memo.setSelStart(3);
    memo.setText("abcd");
    // Two events: from empty to "abc", then to "abcd".
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(memo.selStart(), 0);
    EXPECT_EQ(memo.selLength(), 0);
}

TEST_F(NotepadTest, SelStartRules) {
    struct Case {
        const char* name;
        Offset caretBefore;
        Offset set;
        Offset caretAfter;
    };
    // Only -1 keeps the caret where it is; other negative values act like one past the end and
    // land on 4. The starting caret differs from 4 in these cases, so the move is visible.
    const std::vector<Case> cases = {
        {"inside", 0, 2, 2},       {"at the end", 0, 4, 4},
        {"minus one keeps", 2, -1, 2}, {"below minus one", 1, -2, 4},
        {"far below", 1, -1000, 4}, {"past the end", 1, 5, 4},
    };
    for (const Case& c : cases) {
        memo.setText("abcd");
        // Needed in every round: from the second on the text is already "abcd", so setting it
        // again does not reset the caret.
        memo.setSelStart(c.caretBefore);
        memo.setSelStart(c.set);
        EXPECT_EQ(memo.selStart(), c.caretAfter) << c.name;
        EXPECT_EQ(memo.selLength(), 0) << c.name;
    }
}

TEST_F(NotepadTest, MinusOneDropsASelectionAndKeepsTheCaretAtItsEnd) {
    memo.setText("abcdef");
    memo.setSelStart(1);
    memo.setSelLength(3);
    memo.setSelStart(-1);
    // The selection ran from 1 for 3 characters, so its end is 4.
    EXPECT_EQ(memo.selStart(), 4);
    EXPECT_EQ(memo.selLength(), 0);
}

TEST_F(NotepadTest, SelLengthStopsAtTheEnd) {
    memo.setText("abc");
    memo.setSelStart(2);
    memo.setSelLength(5);
    // Only one character lies between offset 2 and the end of "abc", so the 5 is cut to 1.
    EXPECT_EQ(memo.selLength(), 1);
}

TEST_F(NotepadTest, ClearSelectionDeletesAndRunsTheChangeEvent) {
    memo.setText("abcdef");
    memo.setSelStart(1);
    memo.setSelLength(2);
    changes = 0;
    memo.clearSelection();
    EXPECT_EQ(memo.text(), "adef");
    EXPECT_EQ(memo.selStart(), 1);
    EXPECT_EQ(changes, 1);
    memo.clearSelection(); // nothing selected
    EXPECT_EQ(changes, 1);
}

TEST_F(NotepadTest, AppendAndInsertBehaveAsSettingTheWholeText) {
    memo.setText("ab");
    memo.setSelStart(2);
    memo.append("x");
    EXPECT_EQ(memo.text(), "abx");
    // The caret goes to 0 and not behind the added "x", because the new text counts as set whole.
    EXPECT_EQ(memo.selStart(), 0);
    memo.setSelStart(1);
    memo.insert(1, "y");
    EXPECT_EQ(memo.text(), "aybx");
    EXPECT_EQ(memo.selStart(), 0);
    // One event each for setText, append and insert; the empty calls below leave the text equal
    // and add none.
    EXPECT_EQ(changes, 3);
    memo.append("");
    memo.insert(0, "");
    EXPECT_EQ(changes, 3);
}

TEST_F(NotepadTest, UserTypingReplacesTheSelectionAndLeavesTheCaretAfterIt) {
    memo.setText("abcdef");
    memo.setSelStart(1);
    memo.setSelLength(2);
    memo.typeText("XYZ");
    EXPECT_EQ(memo.text(), "aXYZdef");
    // Unlike append and insert, typing keeps the place: the start at 1 plus three typed characters
    // gives 4.
    EXPECT_EQ(memo.selStart(), 4);
}

TEST_F(NotepadTest, LinesAndTheirCount) {
    struct Case {
        const char* text;
        std::size_t count;
        std::vector<std::string> lines; // lines 0.. and then one beyond
    };
    // Only CR LF splits lines, so "a\rb\nc" is a single line. A break at the very end opens no
    // further line: "abc\r\n" counts 1, and a second break after it adds one empty line, making 2.
    const std::vector<Case> cases = {
        {"", 0, {""}},
        {"abc", 1, {"abc", ""}},
        {"abc\r\n", 1, {"abc", "", ""}},
        {"abc\r\nd", 2, {"abc", "d", ""}},
        {"a\r\n\r\nb", 3, {"a", "", "b", ""}},
        {"a\rb\nc", 1, {"a\rb\nc", ""}},
        {"abc\r\n\r\n", 2, {"abc", "", ""}},
    };
    for (const Case& c : cases) {
        memo.setText(c.text);
        EXPECT_EQ(memo.lineCount(), c.count) << c.text;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(memo.line(i), c.lines[i]) << c.text << " line " << i;
        // An index past the last line gives an empty string and no failure.
        EXPECT_EQ(memo.line(5), "") << c.text;
    }
}

TEST_F(NotepadTest, WholeDocumentTurnsEveryBreakIntoCrLf) {
    // CR LF is taken as one break, but LF CR as two, which leaves an empty line between "d" and
    // "e".
    memo.setTextThroughLines("a\nb\rc\r\nd\n\re");
    EXPECT_EQ(memo.text(), "a\r\nb\r\nc\r\nd\r\n\r\ne");
}

TEST_F(NotepadTest, DocumentBeyondTheCapacityChangesNothing) {
    memo.setText("keep");
    memo.setSelStart(2);
    changes = 0;
    const std::string huge(Notepad::kCapacity + 1, 'x');
    try {
        memo.setTextThroughLines(huge);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "Le texte dépasse la capacité du mémo");
    }
    // A lone LF grows to two bytes: this one tips the text over too.
    EXPECT_THROW(memo.setTextThroughLines(std::string(Notepad::kCapacity, 'x') + "\n"), Failure);
    // The refusal comes before anything is altered, so text, caret and event count are all as they
    // were.
    EXPECT_EQ(memo.text(), "keep");
    EXPECT_EQ(memo.selStart(), 2);
    EXPECT_EQ(changes, 0);
}

TEST_F(NotepadTest, EndAndHomeKeysMoveWithinTheDisplayLine) {
    FixedWidthWrapper wrap(4);
    memo.setWrapper(&wrap);
    memo.setText("abc def\r\nxy");
    struct Case {
        Offset caret;
        Offset end, home;
    };
    // Display lines: "abc " [0,4), "def" [4,7), "xy" [9,11).
    const std::vector<Case> cases = {
        {0, 4, 0}, {2, 4, 0}, {4, 7, 4}, {7, 7, 4}, {8, 7, 4}, {9, 11, 9}, {11, 11, 9},
    };
    // Offset 4 is both the end of "abc " and the start of "def", and it counts as the latter: End
    // from 4 goes to 7, although End from 0 stops at 4. Offset 8, between CR and LF, still belongs
    // to "def".
    for (const Case& c : cases) {
        memo.setSelStart(c.caret);
        memo.pressEnd();
        EXPECT_EQ(memo.selStart(), c.end) << "End from " << c.caret;
        // End has moved the caret, so it is put back before Home is tried from the same place.
        memo.setSelStart(c.caret);
        memo.pressHome();
        EXPECT_EQ(memo.selStart(), c.home) << "Home from " << c.caret;
    }
}

} // namespace
} // namespace letrano::notepad
