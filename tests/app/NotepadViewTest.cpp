// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/NotepadView.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace letrano::app {
namespace {

// Checks that a text widget stays in step with the Notepad model it is built on. The tests edit
// the model by byte offsets, or change the widget's font or size, then compare the widget's text,
// caret and line layout with what the model reports. A line break is two bytes in the model but
// one position in the Qt document, so offsets on the two sides drift apart by one per break. The
// fixture also records each edit the document announces, which shows how much of the text was
// replaced.
struct Change {
    int position, removed, added;
};

class NotepadViewTest : public ::testing::Test {
protected:
    // Connecting in the body is early enough to catch every edit a test makes, and by then all
    // three members exist.
    NotepadViewTest() {
        QObject::connect(view.document(), &QTextDocument::contentsChange,
                         [this](int position, int removed, int added) {
                             changes.push_back({position, removed, added});
                         });
    }

    // Must stay declared before the view, which is constructed from it; members are built in
    // declaration order and destroyed in reverse.
    notepad::Notepad model;
    NotepadView view{model, nullptr};
    std::vector<Change> changes;
};

// What the widget shows after each edit of the model: a line break as a new line, a
// lone CR or LF as its mark.
TEST_F(NotepadViewTest, MirrorsEveryKindOfEdit) {
    struct Case {
        const char* name;
        std::function<void(notepad::Notepad&)> edit;
        QString shown;
    };
    const QString cr(QChar(0x240D));
    const QString lf(QChar(0x240A));
    // Each case edits the text the previous one left, so order matters and the offsets count both
    // bytes of a break. After "append" the model holds ab, CR LF, cd, CR LF, e: the second CR is
    // byte 6, its LF byte 7 and the e byte 8.
    const std::vector<Case> cases = {
        {"set", [](auto& m) { m.setText("ab\r\ncd"); }, "ab\ncd"},
        {"append", [](auto& m) { m.append("\r\ne"); }, "ab\ncd\ne"},
        {"erase the e", [](auto& m) { m.userEdit(8, 1, ""); }, "ab\ncd\n"},
        {"erase the LF leaves a lone CR", [](auto& m) { m.userEdit(7, 1, ""); }, "ab\ncd" + cr},
        {"type after the lone CR", [](auto& m) { m.append("x"); }, "ab\ncd" + cr + "x"},
        {"an LF joins the CR", [](auto& m) { m.insert(7, "\n"); }, "ab\ncd\nx"},
        {"part a line break", [](auto& m) { m.insert(3, "z"); }, "ab" + cr + "z" + lf + "cd\nx"},
        {"join it again", [](auto& m) { m.userEdit(3, 1, ""); }, "ab\ncd\nx"},
        {"accented", [](auto& m) { m.append("\xE9\x80"); }, QString::fromUtf8("ab\ncd\nxé€")},
    };
    for (const Case& c : cases) {
        c.edit(model);
        EXPECT_EQ(view.toPlainText(), c.shown) << c.name;
    }
}

TEST_F(NotepadViewTest, OneTypedCharacterIsOneSmallEdit) {
    model.setText(std::string(5000, 'a') + "\r\nend");
    // Drops what setText reported, so only the append is counted below.
    changes.clear();
    model.append("s");
    ASSERT_EQ(changes.size(), 1u);
    // The bounds leave slack around a single character, but replacing the whole text, or just its
    // long first line, would go far past them.
    EXPECT_LE(changes[0].removed, 2);
    EXPECT_LE(changes[0].added, 3);
}

TEST_F(NotepadViewTest, CaretBetweenCrAndLfIsDrawnAtTheEndOfItsLine) {
    model.setText("ab\r\ncd");
    // Offset 3 lies between CR (2) and LF (3), a place the document lacks, so the caret falls back
    // to position 2, before the break. Offset 4, the c, is position 3, and byteOffset maps it
    // back.
    model.setSelStart(3);
    EXPECT_EQ(view.textCursor().position(), 2);
    model.setSelStart(4);
    EXPECT_EQ(view.textCursor().position(), 3);
    EXPECT_EQ(view.byteOffset(3), 4u);
}

// The display lines that printing and browsing read follow every change that moves
// the breaks on screen, once they have been read.
TEST_F(NotepadViewTest, DisplayLinesFollowTheFontAndTheWidth) {
    struct Case {
        const char* name;
        std::function<void(NotepadView&)> change;
    };
    // Changes pile up: bold copies the current font, so it keeps the 8 points set before it and
    // alters only the weight.
    const std::vector<Case> cases = {
        {"larger font", [](NotepadView& v) { v.setFont(QFont(v.font().family(), 30)); }},
        {"smaller font", [](NotepadView& v) { v.setFont(QFont(v.font().family(), 8)); }},
        {"bold", [](NotepadView& v) {
             QFont bold = v.font();
             bold.setBold(true);
             v.setFont(bold);
         }},
        {"narrower", [](NotepadView& v) { v.resize(v.width() / 2, v.height()); }},
        {"wider", [](NotepadView& v) { v.resize(v.width() * 3, v.height()); }},
    };
    QFont start = view.font();
    // A fixed starting size makes 30 points a real increase and 8 a real decrease, whatever the
    // default font.
    start.setPointSize(12);
    view.setFont(start);
    view.resize(300, 200);
    view.show();
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "mot" + std::to_string(i) + " ";
    // No line break in the words, so the document is one block and its first layout holds all the
    // display lines.
    model.setText(words);
    for (const Case& c : cases) {
        const std::size_t before = model.lineCount();
        c.change(view);
        // Lets pending events from the change be handled before the lines are counted again.
        QApplication::processEvents();
        EXPECT_NE(model.lineCount(), before) << c.name;
        // As many lines as the widget itself draws.
        EXPECT_EQ(model.lineCount(),
                  static_cast<std::size_t>(view.document()->firstBlock().layout()->lineCount()))
            << c.name;
    }
}

// At every size the font dialog offers, up to 72 points, each display line the model
// walks ("parcours", End, Home) is the line the widget draws, and a caret put at its
// start is drawn on it.
TEST_F(NotepadViewTest, LinesAndCaretStayTogetherAtEverySize) {
    view.resize(500, 400);
    view.show();
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "mot" + std::to_string(i) + " ";
    model.setText(words + "\r\nfin");
    for (const int points : {8, 12, 36, 48, 72}) {
        QFont font = view.font();
        font.setPointSize(points);
        view.setFont(font);
        QApplication::processEvents();
        const QTextLayout* layout = view.document()->firstBlock().layout();
        ASSERT_GT(model.lineCount(), 1u) << points;
        std::size_t offset = 0;
        for (std::size_t i = 0; i < model.lineCount(); ++i) {
            const std::string_view line = model.line(i);
            // The layout covers only the first paragraph; "fin" belongs to the next block and is
            // not compared. The offset is therefore not used past the line break.
            if (i < static_cast<std::size_t>(layout->lineCount())) {
                EXPECT_EQ(static_cast<int>(line.size()), layout->lineAt(static_cast<int>(i)).textLength())
                    << points << " points, line " << i;
                model.setSelStart(static_cast<notepad::Offset>(offset));
                const QTextCursor caret = view.textCursor();
                EXPECT_EQ(caret.position(), view.documentPosition(offset)) << points;
                // The start of a wrapped line is also the end of the one before, so this checks
                // that the position resolves to the later line.
                EXPECT_EQ(layout->lineForTextPosition(caret.positionInBlock()).lineNumber(),
                          static_cast<int>(i))
                    << points << " points, caret at the start of line " << i;
            }
            offset += line.size();
        }
    }
}

} // namespace
} // namespace letrano::app
