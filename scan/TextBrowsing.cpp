// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/TextBrowsing.h"

namespace letrano::scan {

TextBrowsing::TextBrowsing(notepad::Notepad& notepad, notepad::NotepadEditor& editor,
                           ScanTimers& timers)
    : m_notepad(notepad), m_editor(editor), m_timers(timers) {}

void TextBrowsing::SpeedButton59Click() {
    if (m_timers.timer4.enabled()) {
        // InsertMode stays on: the next choice goes in where browsing stopped.
        m_timers.timer4.setEnabled(false);
        m_timers.timer1.setEnabled(true);
        return;
    }
    // The Home press, handled after this event, brings the start of the text into view.
    m_editor.PressHomeKey();
    m_notepad.setSelStart(0);
    m_timers.timer4.setEnabled(true);
    m_editor.setInsertMode(true);
    m_timers.timer1.setEnabled(false);
    m_lineStart = 0;
    m_lineIndex = 0;
}

void TextBrowsing::Timer4Timer() {
    const auto length = static_cast<std::int64_t>(
        m_notepad.line(static_cast<std::size_t>(m_lineIndex)).size());
    const std::int64_t caret = m_notepad.selStart();
    if (length == caret - m_lineStart + 1) {
        m_notepad.scrollLineDown();
        m_lineStart = caret;
        ++m_lineIndex;
    }
    // Past the end of the text the caret stays at the end.
    m_notepad.setSelStart(m_notepad.selStart() + 1);
}

} // namespace letrano::scan
