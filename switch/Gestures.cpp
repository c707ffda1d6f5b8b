// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "switch/Gestures.h"

namespace letrano::scan {

Gestures::Gestures(KeyboardState& keyboard, ScanOptions& options, notepad::Notepad& notepad,
                   notepad::NotepadEditor& editor, WordPrediction& words)
    : m_keyboard(keyboard), m_options(options), m_notepad(notepad), m_editor(editor),
      m_words(words) {}

void Gestures::FormDblClick() {
    if (!m_options.activerDoubleClic)
        return;
    // The erasing form runs whenever its item is ticked, even while it is greyed.
    if (m_options.doubleClicEffacer)
        eraseTwoCharacters();
    else
        cancelChoice();
}

void Gestures::eraseTwoCharacters() {
    m_keyboard.position = kFirstCommand;
    m_notepad.selectAll();
    m_notepad.setSelStart(m_notepad.selStart() + m_notepad.selLength());
    // On a text of one character this asks for -1, which keeps the caret at the end,
    // so nothing is selected and nothing goes.
    m_notepad.setSelStart(m_notepad.selStart() - 2);
    m_notepad.setSelLength(2);
    m_notepad.clearSelection();
    m_keyboard.position = kRestBlank;
}

void Gestures::cancelChoice() {
    // The phase tells what the first press acted on: a row selector was entered, or
    // a character was typed, or a word; a command is left as it ran.
    if (m_keyboard.phase == kWordPhase) {
        m_keyboard.position = kRestBlank;
        m_words.undoChoice();
    } else if (m_keyboard.phase == "Vrai") {
        m_keyboard.position = kRestBlank;
    } else if (m_keyboard.phase == "Faux") {
        m_keyboard.position = kRestBlank;
        m_editor.EraseCharacter();
    }
}

void Gestures::CacheClavier1Click() {
    m_options.cacheClavier = !m_options.cacheClavier;
    m_keyboard.maskVisible = m_options.cacheClavier;
}

void Gestures::Rinitialiseraprschoix1Click() { m_options.reinitialiser = !m_options.reinitialiser; }

void Gestures::Activerdoubleclic1Click() {
    m_options.activerDoubleClic = !m_options.activerDoubleClic;
    m_options.doubleClicEffacerEnabled = m_options.activerDoubleClic;
}

void Gestures::Clavierparfrquence1Click() {
    m_options.frequencyKeyboard = !m_options.frequencyKeyboard;
    m_keyboard.setLayout(m_options.frequencyKeyboard ? KeyLayout::frequency()
                                                     : KeyLayout::azerty());
}

void Gestures::DoubleCliceffacer1Click() {
    if (m_options.doubleClicEffacerEnabled)
        m_options.doubleClicEffacer = !m_options.doubleClicEffacer;
}

} // namespace letrano::scan
