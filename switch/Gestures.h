// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/Notepad.h"
#include "notepad/NotepadEditor.h"
#include "scan/KeyboardState.h"
#include "scan/ScanOptions.h"
#include "words/WordPrediction.h"

namespace letrano::scan {

// The double-click gesture, which cancels the choice the first press made or erases
// two characters, and the scanning options of the Options menu.
class Gestures {
public:
    Gestures(KeyboardState& keyboard, ScanOptions& options, notepad::Notepad& notepad,
             notepad::NotepadEditor& editor, WordPrediction& words);

    void FormDblClick();

    void CacheClavier1Click();
    void Rinitialiseraprschoix1Click();
    void Activerdoubleclic1Click();
    void DoubleCliceffacer1Click();
    // "Clavier par fréquence": the keys take the other layout's texts.
    void Clavierparfrquence1Click();

private:
    void eraseTwoCharacters();
    void cancelChoice();

    KeyboardState& m_keyboard;
    ScanOptions& m_options;
    notepad::Notepad& m_notepad;
    notepad::NotepadEditor& m_editor;
    WordPrediction& m_words;
};

} // namespace letrano::scan
