// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/Notepad.h"

#include "core/Failure.h"

#include <algorithm>

namespace letrano::notepad {

namespace {

// Visits a text as runs of plain bytes and line breaks, each CR LF, lone CR and lone
// LF being one break; whole runs at a time, since documents can be large.
template <typename Run, typename Break>
void forEachRun(std::string_view text, Run run, Break lineBreak) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t stop = text.find_first_of("\r\n", i);
        const std::size_t end = stop == std::string_view::npos ? text.size() : stop;
        if (end > i)
            run(text.substr(i, end - i));
        if (stop == std::string_view::npos)
            break;
        // A CR steps over the LF right after it, so "a CR LF LF b" gives the run a, two breaks,
        // then the run b; a CR at the very end counts alone.
        i = stop + (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n' ? 2 : 1);
        lineBreak();
    }
}

// Size of a text once each CR LF, lone CR and lone LF is one CR LF.
std::size_t normalisedSize(std::string_view text) {
    std::size_t size = 0;
    forEachRun(text, [&](std::string_view run) { size += run.size(); }, [&] { size += 2; });
    return size;
}

std::string normalisedBreaks(std::string_view text, std::size_t size) {
    std::string out;
    out.reserve(size);
    forEachRun(text, [&](std::string_view run) { out.append(run); }, [&] { out += "\r\n"; });
    return out;
}

} // namespace

// m_wrapper is never null: until a view gives its own, it points at m_noWrap, whose width 0 leaves
// paragraphs whole.
Notepad::Notepad() : m_wrapper(&m_noWrap) {}

void Notepad::setText(std::string text) {
    if (text == m_text)
        return;
    // Recorded before the move below, while the sizes of both the old and the new text can still
    // be read.
    m_lastEdit = {0, m_text.size(), text.size(), true};
    ++m_editCount;
    m_text = std::move(text);
    m_lines.reset();
    if (m_editListener)
        m_editListener->textSet();
    if (m_observer)
        m_observer->textReset();
    afterWholeTextSet();
    changed();
}

void Notepad::append(std::string_view s) {
    insert(m_text.size(), s);
}

void Notepad::insert(std::size_t at, std::string_view s) {
    if (s.empty())
        return;
    // A position past the end appends. replace leaves the selection as it was, so the caret is
    // reset only afterwards, and the change handler runs last, with the caret already at 0.
    replace(std::min(at, m_text.size()), 0, s);
    afterWholeTextSet();
    changed();
}

void Notepad::setTextThroughLines(std::string_view text) {
    // Measured before anything is built, so an oversized text is refused with the old one
    // untouched; "a LF b" counts as 4 bytes, not 3.
    const std::size_t size = normalisedSize(text);
    if (size > kCapacity)
        throw Failure(kBeyondCapacity);
    setText(normalisedBreaks(text, size));
}

void Notepad::clear() { setText(std::string()); }

void Notepad::setSelStart(Offset n) {
    const auto length = static_cast<Offset>(m_text.size());
    std::size_t pos = m_text.size();
    // -1 collapses the selection to its end: start 2 with length 3 gives 5. Other values outside
    // the text, below -1 or beyond its length, go to the end of the text.
    if (n == -1)
        pos = caret();
    else if (n >= 0 && n <= length)
        pos = static_cast<std::size_t>(n);
    setSelection(pos, 0);
}

void Notepad::setSelLength(Offset n) {
    // Cannot wrap below zero as long as the selection lies inside the text; a negative length then
    // counts as 0.
    const std::size_t room = m_text.size() - m_selStart;
    const std::size_t wanted = n > 0 ? static_cast<std::size_t>(n) : 0;
    setSelection(m_selStart, std::min(wanted, room));
    caretIntoView();
}

void Notepad::selectAll() { setSelection(0, m_text.size()); }

void Notepad::clearSelection() {
    if (m_selLength == 0)
        return;
    const std::size_t at = m_selStart;
    replace(at, m_selLength, {});
    setSelection(at, 0);
    caretIntoView();
    changed();
}

void Notepad::typeText(std::string_view s) { userEdit(m_selStart, m_selLength, s); }

void Notepad::userEdit(std::size_t pos, std::size_t removed, std::string_view inserted) {
    // pos is limited first because the next subtraction relies on it: in a text of 5 bytes, pos 4
    // with 9 removed takes out 1 byte.
    pos = std::min(pos, m_text.size());
    removed = std::min(removed, m_text.size() - pos);
    if (removed == 0 && inserted.empty())
        return;
    replace(pos, removed, inserted);
    setSelection(pos + inserted.size(), 0);
    caretIntoView();
    changed();
}

std::string_view Notepad::line(std::size_t i) {
    // The returned view points into m_text, so it holds only until the text next changes.
    const LineRange range = m_lines.line(m_text, *m_wrapper, i);
    return std::string_view(m_text).substr(range.start, range.end - range.start);
}

std::size_t Notepad::lineCount() { return m_lines.count(m_text, *m_wrapper); }

void Notepad::setWrapper(const LineWrapper* wrapper) {
    // Null brings back the unwrapped display. The wrapper is not owned and must outlive its use
    // here; lines cached under the former one no longer apply, hence the reset.
    m_wrapper = wrapper ? wrapper : &m_noWrap;
    m_lines.reset();
}

void Notepad::pressEnd() {
    // The line is looked up from the selection's end, not its start, and the selection collapses.
    setSelection(DisplayLines::lineAt(m_text, *m_wrapper, caret()).end, 0);
    caretIntoView();
}

void Notepad::pressHome() {
    setSelection(DisplayLines::lineAt(m_text, *m_wrapper, caret()).start, 0);
    caretIntoView();
}

void Notepad::scrollLineDown() {
    ++m_scrollRequests;
    if (m_observer)
        m_observer->scrollLineDown();
}

// Callers pass a range already inside the text and set the selection afterwards. The text, the
// edit record and the line cache are all updated before the listener and then the observer are
// told, so both find them in step.
void Notepad::replace(std::size_t pos, std::size_t removed, std::string_view inserted) {
    // A view needs the bytes that go; they are kept only when a view is there.
    const std::string gone = m_observer ? m_text.substr(pos, removed) : std::string();
    m_text.replace(pos, removed, inserted);
    m_lastEdit = {pos, removed, inserted.size(), false};
    ++m_editCount;
    m_lines.invalidateFrom(m_text, pos);
    if (m_editListener)
        m_editListener->textEdited(pos, removed, inserted);
    if (m_observer)
        m_observer->textEdited(pos, gone, inserted);
}

void Notepad::afterWholeTextSet() {
    setSelection(0, 0);
    if (m_observer)
        m_observer->viewToTop();
}

void Notepad::changed() {
    // Calling an empty std::function would throw, and the handler is optional.
    if (m_onChange)
        m_onChange();
}

void Notepad::setSelection(std::size_t start, std::size_t length) {
    // Stored unchecked: callers keep start + length within the text. The observer hears of it even
    // when nothing moved.
    m_selStart = start;
    m_selLength = length;
    if (m_observer)
        m_observer->selectionChanged();
}

void Notepad::caretIntoView() {
    if (m_observer)
        m_observer->caretIntoView();
}

} // namespace letrano::notepad
