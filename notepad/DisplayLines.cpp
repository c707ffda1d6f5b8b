// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/DisplayLines.h"

#include <algorithm>

namespace letrano::notepad {

namespace {

// Only the pair ends a paragraph; a lone CR or LF stays inside its line.
constexpr std::string_view kBreak = "\r\n";

std::size_t paragraphEndFrom(std::string_view text, std::size_t from) {
    const std::size_t found = text.find(kBreak, from);
    return found == std::string_view::npos ? text.size() : found;
}

// An empty paragraph is answered without the wrapper, which also keeps the clamp's upper bound
// from falling below 1.
std::size_t wrappedLength(const LineWrapper& wrapper, std::string_view rest) {
    if (rest.empty())
        return 0;
    // A wrapper that answers out of range must not stall or overrun the walk.
    return std::clamp<std::size_t>(wrapper.lineLength(rest), 1, rest.size());
}

} // namespace

std::size_t paragraphStartBefore(std::string_view text, std::size_t pos) {
    if (pos < 2)
        return 0;
    // Starting at pos - 2 admits a break that ends exactly at pos. In "ab\r\ncd", 4 gives 4, but
    // 3, between CR and LF, gives 0.
    const std::size_t found = text.rfind(kBreak, pos - 2);
    return found == std::string_view::npos ? 0 : found + 2;
}

void DisplayLines::reset() {
    m_lines.clear();
    m_next = 0;
    m_paragraphEnd = kUnknown;
    m_complete = false;
}

void DisplayLines::invalidateFrom(const std::string& text, std::size_t pos) {
    const std::size_t start = paragraphStartBefore(text, std::min(pos, text.size()));
    // Lines not yet found up to the edit need no change. Equality must go on, as the stored
    // paragraph end may be out of date. Once complete, m_next still holds the last line's start
    // and says nothing about how far the lines reach.
    if (!m_complete && m_next < start)
        return;
    // The lines are in text order: a binary search keeps a press at the end of a long
    // text from walking every line found so far.
    const auto kept = std::lower_bound(
        m_lines.begin(), m_lines.end(), start,
        [](const LineRange& line, std::size_t offset) { return line.start < offset; });
    m_lines.erase(kept, m_lines.end());
    m_next = start;
    m_paragraphEnd = kUnknown;
    m_complete = false;
}

// Finds one more line, or returns false when all are known. A text ending in CR LF gets a last
// empty line, and an empty text gets one empty line.
bool DisplayLines::extend(const std::string& text, const LineWrapper& wrapper) {
    if (m_complete)
        return false;
    if (m_paragraphEnd == kUnknown)
        m_paragraphEnd = paragraphEndFrom(text, m_next);
    const std::string_view rest(text.data() + m_next, m_paragraphEnd - m_next);
    const std::size_t end = m_next + wrappedLength(wrapper, rest);
    m_lines.push_back({m_next, end});
    if (end < m_paragraphEnd) {
        // The paragraph goes on, so its known end serves the next call without a new search.
        m_next = end;
    } else if (m_paragraphEnd == text.size()) {
        m_complete = true;
    } else {
        m_next = m_paragraphEnd + kBreak.size();
        m_paragraphEnd = kUnknown;
    }
    return true;
}

// Kept lines are not checked against the arguments: an edit must be told through invalidateFrom,
// and a change of wrapping calls for reset.
LineRange DisplayLines::line(const std::string& text, const LineWrapper& wrapper, std::size_t i) {
    while (i >= m_lines.size() && extend(text, wrapper)) {
    }
    if (i < m_lines.size())
        return m_lines[i];
    return {text.size(), text.size()};
}

std::size_t DisplayLines::count(const std::string& text, const LineWrapper& wrapper) {
    while (extend(text, wrapper)) {
    }
    std::size_t n = m_lines.size();
    // "a\r\n" holds two lines but counts as 1; an empty text counts as 0.
    if (n > 0 && m_lines.back().start == m_lines.back().end)
        --n;
    return n;
}

LineRange DisplayLines::lineAt(const std::string& text, const LineWrapper& wrapper,
                               std::size_t caret) {
    const std::string_view all(text);
    caret = std::min(caret, all.size());
    const std::size_t start = paragraphStartBefore(all, caret);
    const bool betweenCrLf =
        caret > 0 && caret < all.size() && all[caret - 1] == '\r' && all[caret] == '\n';
    // From between CR and LF, a search at the caret would miss this break and run on to the next
    // paragraph's end.
    const std::size_t end = paragraphEndFrom(all, betweenCrLf ? caret - 1 : caret);
    std::size_t s = start;
    for (;;) {
        const std::size_t e = s + wrappedLength(wrapper, all.substr(s, end - s));
        // With ten characters wrapped at five, caret 5 gives 5 to 10; caret 10 gives the same
        // line, because the paragraph's end closes the walk.
        if (caret < e || e == end)
            return {s, e};
        s = e;
    }
}

} // namespace letrano::notepad
