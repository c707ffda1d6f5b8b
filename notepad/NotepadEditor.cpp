// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/NotepadEditor.h"

#include <algorithm>

namespace letrano::notepad {

NotepadEditor::NotepadEditor(Notepad& notepad, EditorHost& host)
    : m_notepad(notepad), m_host(host) {}

void NotepadEditor::AppendText(std::string_view s) {
    // The whole text is set again, so the caret goes to 0 until the caller moves it.
    m_notepad.append(s);
}

void NotepadEditor::InsertAtCaret(std::string_view s) {
    m_host.focusNotepad();
    // Goes in front of the caret's character; a selection stays and is not replaced.
    m_notepad.insert(static_cast<std::size_t>(m_notepad.selStart()), s);
    m_insertMode = false;
}

void NotepadEditor::TypeText(std::string_view s) {
    if (m_insertMode)
        InsertAtCaret(s);
    else
        AppendText(s);
}

void NotepadEditor::TypeWord(std::size_t replaced, std::string_view word) {
    const std::size_t at = m_insertMode ? static_cast<std::size_t>(m_notepad.selStart())
                                        : m_notepad.text().size();
    replaced = std::min(replaced, at);
    m_notepad.userEdit(at - replaced, replaced, word);
    m_insertMode = false;
}

void NotepadEditor::EraseCharacter() {
    if (m_insertMode) {
        // From the caret at 0 this asks for -1, which keeps the caret where it is,
        // so the first character goes.
        m_notepad.setSelStart(m_notepad.selStart() - 1);
        m_notepad.setSelLength(1);
        m_notepad.clearSelection();
        m_insertMode = false;
        return;
    }
    m_notepad.selectAll();
    m_notepad.setSelStart(m_notepad.selStart() + m_notepad.selLength());
    m_notepad.setSelStart(m_notepad.selStart() - 1);
    m_notepad.setSelLength(1);
    m_notepad.clearSelection();
}

void NotepadEditor::MoveCaretToEnd() {
    m_notepad.setSelStart(static_cast<Offset>(m_notepad.text().size()) + 1);
}

void NotepadEditor::PressEndKey() { m_host.queueKeyPress(KeyPress::End); }

void NotepadEditor::PressHomeKey() { m_host.queueKeyPress(KeyPress::Home); }

} // namespace letrano::notepad
