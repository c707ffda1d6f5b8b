// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/Cp1252.h"
#include "notepad/Notepad.h"
#include "notepad/NotepadEditor.h"

#include <algorithm>
#include <string_view>

namespace letrano::scan {

// A byte that belongs to a word: a letter, a digit, an apostrophe or a hyphen.
inline bool isWordByte(char c) {
    return notepad::cp1252IsLetter(c) || c == '\'' || c == '\x92' || c == '-' ||
           (c >= '0' && c <= '9');
}

// Where typing goes in: at the caret in InsertMode, else at the end of the text.
inline std::size_t insertionPoint(const notepad::Notepad& notepad,
                                  const notepad::NotepadEditor& editor) {
    const std::size_t end = notepad.text().size();
    return editor.insertMode()
               ? std::min(static_cast<std::size_t>(std::max<std::int64_t>(notepad.selStart(), 0)), end)
               : end;
}

// The text before the insertion point.
inline std::string_view textBeforeInsertion(const notepad::Notepad& notepad,
                                            const notepad::NotepadEditor& editor) {
    return std::string_view(notepad.text()).substr(0, insertionPoint(notepad, editor));
}

} // namespace letrano::scan
