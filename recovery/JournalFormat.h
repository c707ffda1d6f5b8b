// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace letrano::recovery {

// What the notepad held at a moment: enough to put it back as it was.
struct NotepadState {
    std::string text;
    std::size_t selStart = 0;
    std::size_t selLength = 0;
    bool modified = false;
    std::string path;

    bool operator==(const NotepadState&) const = default;
};

// The journal is a header followed by records, each checked by its own sum, so that a
// file cut short, or one whose end was half written when the power went, still gives
// back everything before the damage. A whole text and a change of it are not in force
// until the state record that ends the event they belong to.
//
//   header  "LETRANO-JOURNAL 1\n"
//   record  kind (1 byte) | payload length (4 bytes, little-endian) | payload |
//           CRC-32 of kind, length and payload (4 bytes, little-endian)
//   kinds   'T' whole text: the text's bytes
//           'E' a change: position and count of bytes removed (8 bytes each), then
//               the bytes inserted
//           'S' the state that ends an event: caret, selection length (8 bytes each),
//               modified (1 byte), then the document's path
namespace journal {

inline constexpr std::string_view kHeader = "LETRANO-JOURNAL 1\n";
inline constexpr char kWholeText = 'T';
inline constexpr char kEdit = 'E';
inline constexpr char kState = 'S';
// Kind, length and sum around each payload.
inline constexpr std::size_t kRecordOverhead = 1 + 4 + 4;

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

void appendWholeText(std::string& out, std::string_view text);
void appendEdit(std::string& out, std::size_t at, std::size_t removed, std::string_view inserted);
void appendState(std::string& out, std::size_t selStart, std::size_t selLength, bool modified,
                 std::string_view path);
// A journal that holds only `state`: the header, its text and its state.
std::string snapshot(const NotepadState& state);

} // namespace journal

} // namespace letrano::recovery
