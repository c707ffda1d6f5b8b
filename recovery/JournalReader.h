// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recovery/JournalFormat.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace letrano::recovery {

// What a journal's bytes give back.
struct JournalReading {
    enum class Kind {
        Empty,      // no event was written whole: nothing to give back
        Whole,      // read to its end
        CutShort,   // its last record was cut short by the end: everything before it
        Damaged,    // a record in it is wrong, its length field too: everything before it
        Unreadable, // not a journal at all
    };
    Kind kind = Kind::Empty;
    // The state at the last event written whole; none when there was none.
    std::optional<NotepadState> state;
    // Bytes of the journal up to the end of that event.
    std::size_t usedBytes = 0;
};

// Reads a journal's bytes; any bytes at all are safe to give it, in time proportional
// to their number. The text it gives back is never longer than `maxText` bytes nor
// than the journal itself.
JournalReading readJournal(std::string_view bytes, std::size_t maxText);

} // namespace letrano::recovery
