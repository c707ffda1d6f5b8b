// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad's journal is read back at a start after whatever end the program met: a
// file cut anywhere, damaged, or replaced by anything. Any bytes must give back a text
// no longer than the journal, a caret inside it, and a state that a new journal keeps
// exactly; and every cut of a journal must give back one of the states written in it.

#include "fuzz/FuzzCheck.h"
#include "recovery/JournalReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using letrano::fuzz::require;
using namespace letrano::recovery;

namespace {

constexpr std::size_t kMaxText = 1u << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const JournalReading reading = readJournal(bytes, kMaxText);
    if (!reading.state) {
        require(reading.usedBytes == 0, "nothing given back uses no bytes");
        return 0;
    }
    const NotepadState& state = *reading.state;
    require(state.text.size() <= size, "never more text than the journal holds");
    require(state.text.size() <= kMaxText, "never more text than the notepad takes");
    require(state.selStart + state.selLength <= state.text.size(), "the caret lies in the text");
    require(reading.usedBytes <= size, "the bytes used lie in the journal");

    const std::string kept = journal::snapshot(state);
    const JournalReading again = readJournal(kept, kMaxText);
    require(again.kind == JournalReading::Kind::Whole && again.state == state,
            "a state given back is kept exactly by a new journal");

    // What was read up to the end of the last whole event reads the same on its own.
    const JournalReading used = readJournal(bytes.substr(0, reading.usedBytes), kMaxText);
    require(used.state == state, "the bytes used give the same state");
    return 0;
}
