// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/EditorHost.h"
#include "notepad/Notepad.h"

#include <cstddef>
#include <string_view>

namespace letrano::notepad {

// The editing primitives the scanning keyboard uses on the notepad, and InsertMode,
// which decides whether typed text goes in at the caret or at the end.
class NotepadEditor {
public:
    NotepadEditor(Notepad& notepad, EditorHost& host);

    bool insertMode() const { return m_insertMode; }
    void setInsertMode(bool on) { m_insertMode = on; }

    void AppendText(std::string_view s);
    void InsertAtCaret(std::string_view s);
    void TypeText(std::string_view s);
    // A chosen word: the `replaced` bytes typed of it before the place where typing goes
    // give way to `word`, at the caret in InsertMode (which then ends), else at the end.
    void TypeWord(std::size_t replaced, std::string_view word);
    void EraseCharacter();
    void MoveCaretToEnd();
    void PressEndKey();
    void PressHomeKey();

private:
    Notepad& m_notepad;
    EditorHost& m_host;
    bool m_insertMode = false;
};

} // namespace letrano::notepad
