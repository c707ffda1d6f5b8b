// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recovery/JournalFormat.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace letrano::recovery {

// What one event changed in the notepad: the whole text when it was set anew, else
// its changes in order, and the state at the event's end.
struct JournalBatch {
    struct Edit {
        std::size_t at = 0;
        std::size_t removed = 0;
        std::string inserted;
    };
    std::optional<std::string> wholeText;
    std::vector<Edit> edits;
    std::size_t selStart = 0;
    std::size_t selLength = 0;
    bool modified = false;
    std::string path;

    // The batch's records, as the journal holds them.
    void encode(std::string& out) const {
        if (wholeText)
            journal::appendWholeText(out, *wholeText);
        for (const Edit& edit : edits)
            journal::appendEdit(out, edit.at, edit.removed, edit.inserted);
        journal::appendState(out, selStart, selLength, modified, path);
    }
};

} // namespace letrano::recovery
