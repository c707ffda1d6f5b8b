// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/ManualDocument.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>

#include <utility>

namespace letrano::app {

namespace {

// Twips at the screen's 96 dots an inch.
constexpr double kTwipsPerPixel = 15.0;
// A framed note's inner margin and border, in pixels.
constexpr double kNotePadding = 6.0;
constexpr double kNoteBorder = 1.0;

double pixels(int twips) { return twips / kTwipsPerPixel; }

QColor qtColour(const help::Colour& colour) {
    return {colour.red, colour.green, colour.blue};
}

QTextCharFormat characterFormat(const help::Run& run) {
    QTextCharFormat format;
    format.setFontPointSize(run.halfPoints / 2.0);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    if (run.monospace)
        format.setFontFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    if (run.colour)
        format.setForeground(qtColour(*run.colour));
    return format;
}

QTextBlockFormat blockFormat(const help::Paragraph& paragraph) {
    QTextBlockFormat format;
    format.setAlignment(paragraph.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    format.setTopMargin(pixels(paragraph.spaceBefore));
    format.setBottomMargin(pixels(paragraph.spaceAfter));
    if (paragraph.kind == help::ParagraphKind::Heading)
        format.setHeadingLevel(paragraph.headingLevel);
    // A list draws its own indent and marker; a note's frame holds its margins.
    const bool list = paragraph.kind == help::ParagraphKind::Bullet ||
                      paragraph.kind == help::ParagraphKind::Numbered;
    if (!list && !paragraph.framed) {
        format.setLeftMargin(pixels(paragraph.leftIndent));
        format.setRightMargin(pixels(paragraph.rightIndent));
        format.setTextIndent(pixels(paragraph.firstLineIndent));
    }
    return format;
}

// A list item's number or bullet is drawn in its text's size, never bold.
QTextCharFormat markerFormat(const help::Paragraph& paragraph) {
    QTextCharFormat format;
    if (!paragraph.runs.empty())
        format.setFontPointSize(paragraph.runs.front().halfPoints / 2.0);
    return format;
}

QTextFrameFormat noteFormat(const help::Paragraph& paragraph) {
    QTextFrameFormat format;
    format.setBorder(kNoteBorder);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setPadding(kNotePadding);
    format.setLeftMargin(pixels(paragraph.leftIndent));
    format.setRightMargin(pixels(paragraph.rightIndent));
    format.setTopMargin(pixels(paragraph.spaceBefore));
    format.setBottomMargin(pixels(paragraph.spaceAfter));
    if (paragraph.shading)
        format.setBackground(qtColour(*paragraph.shading));
    return format;
}

// A line break within a paragraph is Qt's line separator, not a new block.
QString shownText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

class Writer {
public:
    explicit Writer(QTextDocument& target) : m_cursor(&target), m_root(target.rootFrame()) {}

    void write(const help::Paragraph& paragraph) {
        if (paragraph.framed != (m_note != nullptr)) {
            // Into a note's frame, or out of it onto the empty block after it.
            if (paragraph.framed) {
                m_note = m_cursor.insertFrame(noteFormat(paragraph));
            } else {
                m_note = nullptr;
                m_cursor = m_root->lastCursorPosition();
            }
            m_emptyBlock = true;
        }
        if (std::exchange(m_emptyBlock, false)) {
            m_cursor.setBlockFormat(blockFormat(paragraph));
            m_cursor.setBlockCharFormat(markerFormat(paragraph));
        } else {
            m_cursor.insertBlock(blockFormat(paragraph), markerFormat(paragraph));
        }
        joinList(paragraph);
        for (const help::Run& run : paragraph.runs)
            m_cursor.insertText(shownText(run.text), characterFormat(run));
    }

private:
    // Consecutive items of a kind are one list; a numbered list starts again at 1.
    void joinList(const help::Paragraph& paragraph) {
        const bool bullet = paragraph.kind == help::ParagraphKind::Bullet;
        const bool numbered = paragraph.kind == help::ParagraphKind::Numbered;
        if (!bullet && !numbered) {
            m_list = nullptr;
            return;
        }
        const QTextListFormat::Style style =
            bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal;
        if (m_list != nullptr && m_list->format().style() == style &&
            (bullet || paragraph.number != 1)) {
            m_list->add(m_cursor.block());
            return;
        }
        QTextListFormat format;
        format.setStyle(style);
        format.setIndent(1);
        m_list = m_cursor.createList(format);
    }

    QTextCursor m_cursor;
    QTextFrame* m_root;
    QTextFrame* m_note = nullptr;
    QTextList* m_list = nullptr;
    // The document's first block, and the one after a note, are there to be filled.
    bool m_emptyBlock = true;
};

} // namespace

void writeManual(QTextDocument& target, const help::Document& manual) {
    target.clear();
    target.setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(manual.title));
    Writer writer(target);
    for (const help::Paragraph& paragraph : manual.paragraphs)
        writer.write(paragraph);
}

} // namespace letrano::app
