// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/Notepad.h"
#include "notepad/NotepadEditor.h"
#include "scan/ScanTimers.h"

#include <cstdint>

namespace letrano::scan {

// "parcours": scanning stops and the caret walks through the text by itself, one
// offset a browse step, so that the next choice goes in where the user stops it.
class TextBrowsing {
public:
    TextBrowsing(notepad::Notepad& notepad, notepad::NotepadEditor& editor, ScanTimers& timers);

    void SpeedButton59Click(); // starts browsing, or stops it when it runs
    void Timer4Timer();        // one browse step

    bool browsing() const { return m_timers.timer4.enabled(); }
    std::int64_t browseLineStart() const { return m_lineStart; }
    std::int64_t browseLineIndex() const { return m_lineIndex; }

private:
    notepad::Notepad& m_notepad;
    notepad::NotepadEditor& m_editor;
    ScanTimers& m_timers;
    std::int64_t m_lineStart = 0; // caret offset of the last scroll request
    std::int64_t m_lineIndex = 0; // display line compared by the next step
};

} // namespace letrano::scan
