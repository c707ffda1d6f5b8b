// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/NotepadView.h"

#include "app/platform/Cp1252Text.h"
#include "notepad/Cp1252.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace letrano::app {

namespace {

// Marks for a CR or an LF that is not part of a line break.
constexpr char16_t kLoneCr = u'\u240D';
constexpr char16_t kLoneLf = u'\u240A';
// A line never runs longer than this at any usable width, so wrapping never lays
// out more of a long paragraph.
constexpr std::size_t kLayoutWindow = 4096;

// False at the last byte, so a CR that ends the text counts as lone.
bool pairAt(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n';
}

std::size_t countPairs(std::string_view text) {
    std::size_t pairs = 0;
    for (std::size_t i = text.find("\r\n"); i != std::string_view::npos;
         i = text.find("\r\n", i + 2))
        ++pairs;
    return pairs;
}

// Gives one character for each byte, except that a CR LF pair becomes one paragraph separator:
// "a\r\nb" is 4 bytes and 3 characters. The position sums below rest on this, so no byte may give
// two characters or none.
QString shownText(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (pairAt(bytes, i)) {
            text += QChar(QChar::ParagraphSeparator);
            ++i;
        } else if (bytes[i] == '\r') {
            text += QChar(kLoneCr);
        } else if (bytes[i] == '\n') {
            text += QChar(kLoneLf);
        } else {
            text += QChar(static_cast<char16_t>(
                notepad::cp1252ToUnicode(static_cast<unsigned char>(bytes[i]))));
        }
    }
    return text;
}

} // namespace

// The model holds the text and this widget mirrors it. Typing, deleting and selecting emit
// userEdited or userSelected; the model's changes come back through textReset, textEdited and
// selectionChanged. Undo is off because the widget's own undo would change the document without
// the model. While one of those callbacks runs, m_syncing keeps the caret moves it causes from
// being reported as the user's.
NotepadView::NotepadView(notepad::Notepad& model, QWidget* parent)
    : QPlainTextEdit(parent), m_model(model) {
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setTabChangesFocus(false);
    setAttribute(Qt::WA_NoMousePropagation);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &NotepadView::caretMovedByUser);
    connect(this, &QPlainTextEdit::selectionChanged, this, &NotepadView::caretMovedByUser);
    m_model.setObserver(this);
    m_model.setWrapper(this);
    textReset();
}

// The model keeps pointers to this view, so it must outlive the view and is told here to drop
// them.
NotepadView::~NotepadView() {
    m_model.setObserver(nullptr);
    m_model.setWrapper(nullptr);
}

// An offset between a CR and its LF counts that pair too, in both branches, so it lands before the
// break: in "a\r\nb", offsets 1 and 2 both become position 1, and 3 becomes 2.
std::size_t NotepadView::pairsBefore(std::size_t byte) const {
    const std::string_view text(m_model.text());
    byte = std::min(byte, text.size());
    // Count from whichever end is nearer: presses work at the end of the text,
    // browsing near its start.
    if (byte <= text.size() / 2) {
        std::size_t pairs = countPairs(text.substr(0, byte));
        if (byte > 0 && pairAt(text, byte - 1))
            ++pairs;
        return pairs;
    }
    // Needs m_pairs to match the model's present text. A pair cut by the offset is not found in
    // the tail, so it stays counted.
    return m_pairs - countPairs(text.substr(byte));
}

int NotepadView::documentPosition(std::size_t byte) const {
    byte = std::min(byte, m_model.text().size());
    return static_cast<int>(byte - pairsBefore(byte));
}

// The reverse of documentPosition: each earlier block ended in a break of two bytes shown as one
// character, so the block number is what to add. In "a\r\nb", position 2 lies in block 1 and gives
// byte 3. characterCount includes a closing separator, so the last caret position is one less.
std::size_t NotepadView::byteOffset(int position) const {
    position = std::clamp(position, 0, document()->characterCount() - 1);
    const QTextBlock block = document()->findBlock(position);
    return static_cast<std::size_t>(position) + static_cast<std::size_t>(block.blockNumber());
}

void NotepadView::setTextColour(const QColor& colour) {
    if (colour == m_textColour)
        return;
    m_textColour = colour;
    paintColours();
}

void NotepadView::setBaseColour(const QColor& colour) {
    if (colour == m_baseColour)
        return;
    m_baseColour = colour;
    paintColours();
}

void NotepadView::paintColours() {
    // A palette with no colour of its own takes the desktop's again.
    QPalette colours;
    if (m_textColour.isValid())
        colours.setColor(QPalette::Text, m_textColour);
    if (m_baseColour.isValid())
        colours.setColor(QPalette::Base, m_baseColour);
    setPalette(colours);
}

void NotepadView::textReset() {
    m_syncing = true;
    m_pairs = countPairs(m_model.text());
    setPlainText(shownText(m_model.text()));
    m_syncing = false;
}

// The model's text is already changed here, while the document still shows the old one; only the
// span around the edit is replaced. Inserting a CR at 1 in "a\nb" gives start 0 and end 3: the old
// "a\n" has no pair and the new "a\r\n" has one, so two characters give way to an "a" and a break.
void NotepadView::textEdited(std::size_t pos, std::string_view removed,
                             std::string_view inserted) {
    const std::string_view text(m_model.text());
    // Take the bytes on either side of the edit along, so that a CR and an LF that
    // join or part are shown right; keep a line break on the edge whole.
    std::size_t start = pos > 0 ? pos - 1 : 0;
    if (start > 0 && pairAt(text, start - 1))
        ++start;
    start = std::min(start, pos);
    const std::size_t suffix = pos + inserted.size();
    std::size_t end = std::min(suffix + 1, text.size());
    if (end > 0 && end < text.size() && pairAt(text, end - 1))
        ++end;

    // The old bytes of the span, put together from the unchanged edges and the removed text, as
    // the model no longer holds them.
    std::string before(text.substr(start, pos - start));
    before.append(removed);
    before.append(text.substr(suffix, end - suffix));
    const std::string_view after = text.substr(start, end - start);
    const std::size_t pairsGone = countPairs(before);
    const std::size_t pairsCome = countPairs(after);
    m_pairs = m_pairs - pairsGone + pairsCome;

    m_syncing = true;
    // The new text serves here because nothing before start has changed, but m_pairs must be
    // updated first, since pairsBefore may count back from it.
    const int from = documentPosition(start);
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(from + static_cast<int>(before.size() - pairsGone),
                       QTextCursor::KeepAnchor);
    cursor.insertText(shownText(after));
    m_syncing = false;
}

void NotepadView::selectionChanged() {
    m_syncing = true;
    const auto start = static_cast<std::size_t>(m_model.selStart());
    QTextCursor cursor = textCursor();
    cursor.setPosition(documentPosition(start));
    cursor.setPosition(documentPosition(start + static_cast<std::size_t>(m_model.selLength())),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    m_syncing = false;
}

void NotepadView::viewToTop() { verticalScrollBar()->setValue(0); }

void NotepadView::caretIntoView() { ensureCursorVisible(); }

void NotepadView::scrollLineDown() {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

// Lays out the start of rest at the widget's width and returns how many characters the first line
// takes, which equals its bytes as long as no CR LF pair lies in it. rest must not be empty, as
// the clamp runs from 1 to its size.
std::size_t NotepadView::lineLength(std::string_view rest) const {
    const std::string_view window = rest.substr(0, std::min(rest.size(), kLayoutWindow));
    QTextLayout layout(shownText(window), font());
    QTextOption option;
    option.setWrapMode(wordWrapMode());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The margin is taken off on both sides: a viewport of 300 with a margin of 4 leaves 292.
    const qreal width = viewport()->width() - 2 * document()->documentMargin();
    line.setLineWidth(std::max<qreal>(width, 1));
    layout.endLayout();
    return std::clamp<std::size_t>(static_cast<std::size_t>(line.textLength()), 1, rest.size());
}

void NotepadView::typeText(const QString& text) {
    QString withBreaks = text;
    // Pairs go first: replacing the CR alone first would turn one break into two.
    withBreaks.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    withBreaks.replace(QChar('\r'), QChar('\n'));
    withBreaks.replace(QChar::ParagraphSeparator, QChar('\n'));
    const auto bytes = toCp1252(withBreaks);
    if (!bytes) {
        // The notepad's character set cannot hold it: refuse rather than change it.
        QApplication::beep();
        return;
    }
    std::string out;
    // Each break goes to the model as CR LF, so typing or pasting adds no lone CR or LF.
    for (const char c : *bytes)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const QTextCursor cursor = textCursor();
    const std::size_t from = byteOffset(cursor.selectionStart());
    const std::size_t to = byteOffset(cursor.selectionEnd());
    emit userEdited(from, to - from, out);
}

// Takes document positions and converts each end by itself, so deleting a break takes both its
// bytes: positions 1 to 2 in "a\r\nb" become byte 1, length 2.
void NotepadView::deleteRange(int from, int to) {
    if (from >= to)
        return;
    const std::size_t first = byteOffset(from);
    emit userEdited(first, byteOffset(to) - first, std::string());
}

void NotepadView::keyPressEvent(QKeyEvent* event) {
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    if (event->matches(QKeySequence::Cut)) {
        copy();
        deleteRange(start, end);
    } else if (event->matches(QKeySequence::Paste)) {
        QPlainTextEdit::keyPressEvent(event); // ends in insertFromMimeData
    } else if (event->key() == Qt::Key_Backspace) {
        // With the caret at the start of the text both ends are 0, and deleteRange ignores the
        // empty range.
        deleteRange(start == end ? std::max(0, start - 1) : start, end);
    } else if (event->key() == Qt::Key_Delete) {
        // With the caret at the end of the text the limit gives end again, so nothing is deleted.
        deleteRange(start, start == end ? std::min(end + 1, document()->characterCount() - 1)
                                        : end);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        typeText(QStringLiteral("\n"));
    } else if (event->key() == Qt::Key_Tab) {
        typeText(QStringLiteral("\t"));
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typeText(event->text());
    } else if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        event->accept();
    } else {
        // Moving and selecting keys act on the widget; the model follows.
        QPlainTextEdit::keyPressEvent(event);
    }
}

// Only committed text goes to the model; text still being composed is not shown.
void NotepadView::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty())
        typeText(event->commitString());
    event->accept();
}

void NotepadView::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        typeText(source->text());
}

void NotepadView::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    emit gotFocus();
}

void NotepadView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    // The width decides the display lines.
    m_model.setWrapper(this);
}

void NotepadView::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    // So does the font: printing and browsing must see the lines as drawn now.
    if (event->type() == QEvent::FontChange)
        m_model.setWrapper(this);
}

void NotepadView::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    // An optional hook, run once the base class has painted.
    if (m_paintProbe)
        m_paintProbe();
}

void NotepadView::caretMovedByUser() {
    if (m_syncing)
        return;
    const QTextCursor cursor = textCursor();
    const std::size_t from = byteOffset(cursor.selectionStart());
    const std::size_t to = byteOffset(cursor.selectionEnd());
    // One action can set off both connected signals; comparing with the model keeps the second
    // quiet once the model has taken up the first.
    const bool same = from == static_cast<std::size_t>(m_model.selStart()) &&
                      to - from == static_cast<std::size_t>(m_model.selLength());
    if (!same)
        emit userSelected(from, to - from);
}

} // namespace letrano::app
