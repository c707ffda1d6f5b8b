// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace letrano::recovery {

// A text's length alone, changed as the text would be: enough to check a journal.
class TextLength {
public:
    std::size_t size() const { return m_size; }
    void assign(std::string_view text) { m_size = text.size(); }
    void replace(std::size_t, std::size_t removed, std::string_view inserted) {
        m_size = m_size - removed + inserted.size();
    }

private:
    std::size_t m_size = 0;
};

// A text with a gap at the place of its last change, so that a run of keys typed at
// one place, anywhere in a long text, costs what the keys add and not the text's
// length each time.
class GapText {
public:
    std::size_t size() const { return m_bytes.size() - (m_gapEnd - m_gapStart); }

    void assign(std::string_view text) {
        m_bytes.assign(text);
        m_gapStart = m_gapEnd = m_bytes.size();
    }

    // `at` and `removed` lie within the text.
    void replace(std::size_t at, std::size_t removed, std::string_view inserted) {
        moveGapTo(at);
        m_gapEnd += removed;
        if (inserted.size() > m_gapEnd - m_gapStart)
            widenGap(inserted.size());
        if (!inserted.empty())
            std::memcpy(m_bytes.data() + m_gapStart, inserted.data(), inserted.size());
        m_gapStart += inserted.size();
    }

    std::string take() {
        m_bytes.erase(m_gapStart, m_gapEnd - m_gapStart);
        m_gapStart = m_gapEnd = m_bytes.size();
        return std::move(m_bytes);
    }

private:
    void moveGapTo(std::size_t at) {
        char* bytes = m_bytes.data();
        if (at < m_gapStart) {
            const std::size_t count = m_gapStart - at;
            std::memmove(bytes + m_gapEnd - count, bytes + at, count);
            m_gapStart -= count;
            m_gapEnd -= count;
        } else if (at > m_gapStart) {
            const std::size_t count = at - m_gapStart;
            std::memmove(bytes + m_gapStart, bytes + m_gapEnd, count);
            m_gapStart += count;
            m_gapEnd += count;
        }
    }

    // At least `room` bytes of gap, and as much as the text at least, so that the
    // text's growth costs its length a few times in all.
    void widenGap(std::size_t room) {
        const std::size_t added = std::max(room, m_bytes.size());
        const std::size_t after = m_bytes.size() - m_gapEnd;
        m_bytes.resize(m_bytes.size() + added);
        char* bytes = m_bytes.data();
        std::memmove(bytes + m_gapEnd + added, bytes + m_gapEnd, after);
        m_gapEnd += added;
    }

    std::string m_bytes;
    std::size_t m_gapStart = 0;
    std::size_t m_gapEnd = 0;
};

} // namespace letrano::recovery
