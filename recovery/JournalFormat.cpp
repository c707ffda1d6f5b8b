// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/JournalFormat.h"

#include <array>

namespace letrano::recovery::journal {

namespace {

// Entry i is the CRC-32 remainder of the byte i after eight shifts with the reflected polynomial,
// so that `crc32` takes a whole byte per step. For i = 128, seven shifts leave 1 and the eighth
// gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

// Lowest byte first whatever the machine's own order: 300 in 4 bytes is 2C 01 00 00.
void appendInteger(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A record's kind and payload, then its sum. The payload is written straight into
// `out`, so that a long inserted text is copied once.
template <typename Payload>
void appendRecord(std::string& out, char kind, std::size_t payloadSize, Payload payload) {
    // `out` may already hold earlier records, so the sum must begin here and not at 0.
    const std::size_t start = out.size();
    out.reserve(start + kRecordOverhead + payloadSize);
    out += kind;
    // Goes out before the payload: `payloadSize` must be exactly what `payload()` appends, or a
    // reader looks for the sum in the wrong place.
    appendInteger(out, payloadSize, 4);
    payload();
    const std::uint32_t sum = crc32(std::string_view(out).substr(start));
    appendInteger(out, sum, 4);
}

} // namespace

// Inverting on entry and on exit lets a sum be carried on: `crc32(b, crc32(a))` equals the sum of
// a and b joined.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
    crc = ~crc;
    for (const char byte : bytes)
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void appendWholeText(std::string& out, std::string_view text) {
    appendRecord(out, kWholeText, text.size(), [&] { out.append(text); });
}

void appendEdit(std::string& out, std::size_t at, std::size_t removed, std::string_view inserted) {
    // The 16 is the two 8-byte integers: inserting "abc" makes a payload of 19 bytes and a record
    // of 28.
    appendRecord(out, kEdit, 16 + inserted.size(), [&] {
        appendInteger(out, at, 8);
        appendInteger(out, removed, 8);
        out.append(inserted);
    });
}

void appendState(std::string& out, std::size_t selStart, std::size_t selLength, bool modified,
                 std::string_view path) {
    appendRecord(out, kState, 17 + path.size(), [&] {
        appendInteger(out, selStart, 8);
        appendInteger(out, selLength, 8);
        out += modified ? '\1' : '\0';
        out.append(path);
    });
}

std::string snapshot(const NotepadState& state) {
    std::string out(kHeader);
    appendWholeText(out, state.text);
    // Must come last: without a state record the reader gives no text back.
    appendState(out, state.selStart, state.selLength, state.modified, state.path);
    return out;
}

} // namespace letrano::recovery::journal
