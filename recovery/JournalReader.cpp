// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/JournalReader.h"

#include "recovery/JournalText.h"

#include <algorithm>
#include <cstdint>

namespace letrano::recovery {

namespace {

using namespace journal;

// The longest document path a state record holds; a longer one is damage.
constexpr std::size_t kMaxPath = 1u << 16;

// Goes from the last byte down, since the lowest comes first. `bytes` must hold at least `count`
// bytes; nothing is checked here, so callers test the size before.
std::uint64_t readInteger(std::string_view bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

bool knownKind(char kind) { return kind == kWholeText || kind == kEdit || kind == kState; }

// Whether `length` can be the payload length of a record of `kind`.
bool plausibleLength(char kind, std::uint64_t length, std::size_t maxText) {
    switch (kind) {
    case kWholeText:
        return length <= maxText;
    case kEdit:
        return length >= 16 && length - 16 <= maxText;
    case kState:
        return length >= 17 && length - 17 <= kMaxPath;
    default:
        return false;
    }
}

// Whether the record at the start of `bytes`, of `length` payload bytes, is whole and
// well summed; its sum may follow a payload of another length than its own field says.
bool wellSummed(std::string_view bytes, std::uint64_t length) {
    if (length > bytes.size() || bytes.size() - length < kRecordOverhead)
        return false;
    std::string head(1, bytes[0]);
    for (int i = 0; i < 4; ++i)
        head += static_cast<char>((length >> (8 * i)) & 0xFF);
    const auto payloadSize = static_cast<std::size_t>(length);
    const std::uint32_t sum = crc32(bytes.substr(5, payloadSize), crc32(head));
    return sum == readInteger(bytes.substr(5 + payloadSize), 4);
}

// Whether a record whose length runs past the journal's end was cut short by the end
// of a write, or had its length damaged. A write cut short leaves the start of one
// record and nothing after it; a damaged length leaves the record whole, its sum right
// for the bytes up to the end or another well-summed state record after it, since
// every event ends with one.
bool cutShortByTheEnd(std::string_view rest, std::size_t maxText) {
    const std::uint64_t length = readInteger(rest.substr(1), 4);
    if (!plausibleLength(rest[0], length, maxText))
        return false;
    if (rest.size() >= kRecordOverhead && wellSummed(rest, rest.size() - kRecordOverhead))
        return false;
    for (std::size_t at = rest.find(kState, 5); at != std::string_view::npos;
         at = rest.find(kState, at + 1)) {
        const std::string_view record = rest.substr(at);
        if (record.size() < kRecordOverhead)
            break;
        const std::uint64_t stateLength = readInteger(record.substr(1), 4);
        if (plausibleLength(kState, stateLength, maxText) && wellSummed(record, stateLength))
            return false;
    }
    return true;
}

// Applies the records of a journal to a text. `Text` is the text's length alone while
// the journal is checked, and the text itself once the end of its last whole event is
// known.
template <typename Text>
class Applier {
public:
    explicit Applier(std::size_t maxText) : m_maxText(maxText) {}

    // Whether the record makes sense where it stands.
    bool apply(char kind, std::string_view payload) {
        switch (kind) {
        case kWholeText:
            if (payload.size() > m_maxText)
                return false;
            text.assign(payload);
            return true;
        case kEdit: {
            if (payload.size() < 16)
                return false;
            const std::uint64_t at = readInteger(payload, 8);
            const std::uint64_t removed = readInteger(payload.substr(8), 8);
            const std::string_view inserted = payload.substr(16);
            const std::size_t size = text.size();
            if (at > size || removed > size - at ||
                size - removed + inserted.size() > m_maxText)
                return false;
            text.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(removed),
                         inserted);
            return true;
        }
        case kState: {
            if (payload.size() < 17)
                return false;
            const std::uint64_t selStart = readInteger(payload, 8);
            const std::uint64_t selLength = readInteger(payload.substr(8), 8);
            const std::size_t size = text.size();
            if (selStart > size || selLength > size - selStart ||
                static_cast<unsigned char>(payload[16]) > 1)
                return false;
            state.selStart = static_cast<std::size_t>(selStart);
            state.selLength = static_cast<std::size_t>(selLength);
            state.modified = payload[16] == 1;
            state.path.assign(payload.substr(17));
            return true;
        }
        default:
            return false;
        }
    }

    Text text;
    // All but the text.
    NotepadState state;

private:
    std::size_t m_maxText;
};

// Checks a journal's records one by one and finds where its last whole event ends.
JournalReading check(std::string_view bytes, std::size_t maxText) {
    JournalReading reading;
    if (!bytes.starts_with(kHeader.substr(0, std::min(bytes.size(), kHeader.size())))) {
        reading.kind = JournalReading::Kind::Unreadable;
        return reading;
    }
    if (bytes.size() < kHeader.size()) {
        reading.kind = JournalReading::Kind::CutShort;
        return reading;
    }
    Applier<TextLength> applier(maxText);
    bool eventEnded = false;
    std::size_t at = kHeader.size();
    reading.kind = JournalReading::Kind::Whole;
    while (at < bytes.size()) {
        const std::string_view rest = bytes.substr(at);
        if (!knownKind(rest[0])) {
            reading.kind = JournalReading::Kind::Damaged;
            break;
        }
        if (rest.size() < 5) {
            reading.kind = JournalReading::Kind::CutShort;
            break;
        }
        const std::uint64_t length = readInteger(rest.substr(1), 4);
        if (rest.size() < kRecordOverhead || length > rest.size() - kRecordOverhead) {
            reading.kind = cutShortByTheEnd(rest, maxText) ? JournalReading::Kind::CutShort
                                                           : JournalReading::Kind::Damaged;
            break;
        }
        const auto recordSize = static_cast<std::size_t>(length) + kRecordOverhead;
        const std::string_view summed = rest.substr(0, recordSize - 4);
        if (crc32(summed) != readInteger(rest.substr(recordSize - 4), 4) ||
            !applier.apply(rest[0], summed.substr(5))) {
            reading.kind = JournalReading::Kind::Damaged;
            break;
        }
        at += recordSize;
        if (rest[0] == kState) {
            eventEnded = true;
            reading.usedBytes = at;
        }
    }
    if (eventEnded)
        reading.state.emplace();
    else if (reading.kind == JournalReading::Kind::Whole)
        reading.kind = JournalReading::Kind::Empty;
    else if (reading.kind == JournalReading::Kind::Damaged)
        reading.kind = JournalReading::Kind::Unreadable;
    return reading;
}

// The state at the end of the records in `bytes`, all of them checked already.
NotepadState replay(std::string_view bytes, std::size_t maxText) {
    Applier<GapText> applier(maxText);
    for (std::size_t at = kHeader.size(); at < bytes.size();) {
        const auto length = static_cast<std::size_t>(readInteger(bytes.substr(at + 1), 4));
        applier.apply(bytes[at], bytes.substr(at + 5, length));
        at += length + kRecordOverhead;
    }
    NotepadState state = std::move(applier.state);
    state.text = applier.text.take();
    return state;
}

} // namespace

JournalReading readJournal(std::string_view bytes, std::size_t maxText) {
    // Checked first with the text's length alone, then the text is built once, so that
    // reading takes time in proportion to the journal.
    JournalReading reading = check(bytes, maxText);
    if (reading.state)
        reading.state = replay(bytes.substr(0, reading.usedBytes), maxText);
    return reading;
}

} // namespace letrano::recovery
