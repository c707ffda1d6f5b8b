// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/JournalReader.h"

#include <algorithm>
#include <cstdint>

namespace letrano::recovery {

namespace {

using namespace journal;

// Goes from the last byte down, since the lowest comes first. `bytes` must hold at least `count`
// bytes; nothing is checked here, so callers test the size before.
std::uint64_t readInteger(std::string_view bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

// Reads records one by one: the state being built, and the last one an event ended.
class Reader {
public:
    Reader(std::string_view bytes, std::size_t maxText) : m_bytes(bytes), m_maxText(maxText) {}

    JournalReading read() {
        JournalReading reading;
        // Compares only as much of the header as there are bytes: "LETRA" passes and is then
        // reported as cut short, as an empty journal is, while "LETRB" is unreadable.
        if (!m_bytes.starts_with(kHeader.substr(0, std::min(m_bytes.size(), kHeader.size())))) {
            reading.kind = JournalReading::Kind::Unreadable;
            return reading;
        }
        if (m_bytes.size() < kHeader.size()) {
            reading.kind = JournalReading::Kind::CutShort;
            return reading;
        }
        std::size_t at = kHeader.size();
        reading.kind = JournalReading::Kind::Whole;
        while (at < m_bytes.size()) {
            const std::string_view rest = m_bytes.substr(at);
            // Kind and length take 5 bytes; with fewer the length cannot be read.
            if (rest.size() < 5) {
                reading.kind = JournalReading::Kind::CutShort;
                break;
            }
            const std::uint64_t length = readInteger(rest.substr(1), 4);
            // The size is tested first so that the subtraction cannot wrap below zero. With 20
            // bytes left, a payload of up to 11 fits; a longer one means that the record's end is
            // not there.
            if (rest.size() < kRecordOverhead || length > rest.size() - kRecordOverhead) {
                reading.kind = JournalReading::Kind::CutShort;
                break;
            }
            const auto recordSize = static_cast<std::size_t>(length) + kRecordOverhead;
            const std::string_view summed = rest.substr(0, recordSize - 4);
            // The sum is checked before `apply` runs, so a record with a wrong sum never reaches
            // `m_state`. The 5 skips kind and length.
            if (crc32(summed) != readInteger(rest.substr(recordSize - 4), 4) ||
                !apply(rest[0], summed.substr(5))) {
                reading.kind = JournalReading::Kind::Damaged;
                break;
            }
            at += recordSize;
            // Only here does the state built so far become the result. Texts and changes read
            // after the last state record stay in `m_state` and are not given back. It is copied,
            // not moved, because the next event's changes build on it.
            if (rest[0] == kState) {
                reading.state = m_state;
                reading.usedBytes = at;
            }
        }
        // Without a finished event the kind is adjusted: a header alone, or followed only by whole
        // texts and edits, is empty, and damage leaves nothing readable. A cut journal stays
        // `CutShort`, so callers must look at `state` too.
        if (!reading.state && reading.kind == JournalReading::Kind::Whole)
            reading.kind = JournalReading::Kind::Empty;
        if (!reading.state && reading.kind == JournalReading::Kind::Damaged)
            reading.kind = JournalReading::Kind::Unreadable;
        return reading;
    }

private:
    // Whether the record makes sense where it stands.
    bool apply(char kind, std::string_view payload) {
        // Each case checks its payload in full before it changes `m_state`, so a refused record
        // leaves the state as it was.
        switch (kind) {
        case kWholeText:
            if (payload.size() > m_maxText)
                return false;
            m_state.text.assign(payload);
            return true;
        case kEdit: {
            if (payload.size() < 16)
                return false;
            const std::uint64_t at = readInteger(payload, 8);
            const std::uint64_t removed = readInteger(payload.substr(8), 8);
            const std::string_view inserted = payload.substr(16);
            const std::size_t size = m_state.text.size();
            // The order matters: once `at` is within the text, `size - at` cannot wrap, nor can
            // `size - removed` after that. In a text of 10 bytes, a change at 8 may remove at most
            // 2.
            if (at > size || removed > size - at ||
                size - removed + inserted.size() > m_maxText)
                return false;
            m_state.text.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(removed),
                                 inserted);
            return true;
        }
        case kState: {
            if (payload.size() < 17)
                return false;
            const std::uint64_t selStart = readInteger(payload, 8);
            const std::uint64_t selLength = readInteger(payload.substr(8), 8);
            const std::size_t size = m_state.text.size();
            // The selection is checked against the text as the records before this one left it,
            // and may end exactly at its end. The modified byte must be 0 or 1.
            if (selStart > size || selLength > size - selStart ||
                static_cast<unsigned char>(payload[16]) > 1)
                return false;
            m_state.selStart = static_cast<std::size_t>(selStart);
            m_state.selLength = static_cast<std::size_t>(selLength);
            m_state.modified = payload[16] == 1;
            m_state.path.assign(payload.substr(17));
            return true;
        }
        default:
            return false;
        }
    }

    // A view, not a copy: the caller's bytes must stay in place while the reader runs.
    std::string_view m_bytes;
    std::size_t m_maxText;
    NotepadState m_state;
};

} // namespace

JournalReading readJournal(std::string_view bytes, std::size_t maxText) {
    return Reader(bytes, maxText).read();
}

} // namespace letrano::recovery
