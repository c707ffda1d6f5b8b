// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "switch/SwitchPress.h"

namespace letrano::scan {

SwitchPress::SwitchPress(KeyboardState& keyboard, const ScanOptions& options,
                         notepad::NotepadEditor& editor, notepad::EditorHost& host,
                         TextBrowsing& browsing, WordPrediction& words, Voice& voice,
                         WritingStats& stats, send::Sending& sending, phrases::Phrases& phrases)
    : m_keyboard(keyboard), m_options(options), m_editor(editor), m_host(host),
      m_browsing(browsing), m_words(words), m_voice(voice), m_stats(stats), m_sending(sending),
      m_phrases(phrases) {}

void SwitchPress::FormClick() {
    const int pressed = m_keyboard.position;
    const bool onPage = m_keyboard.phrasePage.holds(pressed);
    SelectScanItem();
    // After a choice (a word, "lire", "envoyer" and "vers" are ones, and whatever closes
    // the page of phrases) the scan starts again at the row selectors; entering a row,
    // "parcours", "mots", a group of phrases and the rest blank leave it where it is.
    const bool choice = pressed <= kLastResettable || m_keyboard.strip.holds(pressed) ||
                        m_keyboard.letters.holds(pressed) || pressed == kReadEntry ||
                        pressed == kSendEntry || pressed == kToEntry ||
                        (onPage && !m_keyboard.phrasePage.up);
    if (m_options.reinitialiser && choice)
        m_keyboard.position = kRestBlank;
    m_host.focusNotepad();
    if (!m_editor.insertMode())
        m_editor.MoveCaretToEnd();
}

void SwitchPress::SelectScanItem() {
    if (const RowInfo* row = rowOfSelector(m_keyboard.position))
        m_keyboard.position = row->rowStart;
    // The dead key of the page pressed on: a sign typed from the page of signs brings the
    // letters back with its key still shown pressed, and that key may be their dead key.
    const bool deadKey = m_keyboard.deadKeyDown();

    switch (m_keyboard.entry(m_keyboard.position).kind) {
    case EntryKind::WordSelector:
        m_keyboard.strip.entered = true;
        break;
    case EntryKind::Word:
        m_stats.wordChosen();
        m_words.choose(m_keyboard.position);
        if (!m_editor.insertMode())
            m_editor.PressEndKey();
        break;
    case EntryKind::LetterSelector:
        m_keyboard.letters.entered = true;
        break;
    case EntryKind::Letter:
        typeLetter();
        break;
    case EntryKind::PhraseSelector:
        m_phrases.open();
        break;
    case EntryKind::PageItem:
        m_phrases.pagePressed(m_keyboard.position);
        break;
    default:
        // A word may be spelt as a command is named; only the keyboard runs commands.
        selectKeyboardEntry();
        break;
    }

    if (deadKey) {
        if (m_keyboard.caseMode == CaseMode::Lower)
            m_keyboard.circumflexPending = true;
        else
            m_keyboard.diaeresisPending = true;
    }
    if (m_keyboard.isDown(kEraseButton)) {
        m_stats.erased();
        m_editor.EraseCharacter();
    }
}

void SwitchPress::selectKeyboardEntry() {
    const std::string_view entry = m_keyboard.lowerEntry();
    if (entry == "parcours") {
        m_browsing.SpeedButton59Click();
    } else if (entry == "verrou") {
        m_keyboard.setCaseCaptions(CaseMode::Upper);
        m_keyboard.caseMode = CaseMode::Upper;
    } else if (entry == "maj/min") {
        m_keyboard.setCaseCaptions(CaseMode::Lower);
        m_keyboard.caseMode = CaseMode::Lower;
    } else if (entry == "espace") {
        m_editor.TypeText(" ");
    } else if (entry == "retour") {
        m_editor.TypeText("\r\n");
    } else if (entry == kReadCommand && m_keyboard.position == kReadEntry) {
        m_voice.Lireletexte1Click();
    } else if (entry == kSendCommand && m_keyboard.position == kSendEntry) {
        m_sending.send();
    } else if (entry == kToCommand && m_keyboard.position == kToEntry) {
        m_sending.showDestinations();
    }

    if (m_keyboard.position < kCommandRowBlank)
        typeCharacterKey();
}

void SwitchPress::typeCharacterKey() {
    const KeyLayout& layout = *m_keyboard.layout;
    const bool pageKey = layout.pageKeyButton() != 0 &&
                         m_keyboard.entry(m_keyboard.position).button == layout.pageKeyButton();
    std::optional<std::string_view> typed;
    if (m_keyboard.rowSelectorShown) {
        // This press entered the row: nothing to type yet.
        m_keyboard.rowSelectorShown = false;
    } else if (m_keyboard.destinations.up) {
        // The page of destinations types nothing: its keys choose one, or go back.
        m_sending.pagePressed(m_keyboard.entry(m_keyboard.position).button);
    } else if (pageKey) {
        m_keyboard.setLayout(&layout == &KeyLayout::frequencySigns() ? *m_keyboard.lettersPage
                                                                     : *layout.otherPage());
    } else {
        typed = caseChoice(m_keyboard.layout->circumflex(m_keyboard.position),
                           m_keyboard.layout->diaeresis(m_keyboard.position));
    }
    if (typed) {
        type(*typed);
        // The page of signs is up for one sign: the letters come back with it.
        if (!typed->empty() && &layout == &KeyLayout::frequencySigns())
            m_keyboard.setLayout(*m_keyboard.lettersPage);
    }
    if (!m_editor.insertMode())
        m_editor.PressEndKey();
}

void SwitchPress::type(std::string_view text) {
    m_words.beforeTyping(text);
    m_editor.TypeText(text);
}

void SwitchPress::typeLetter() {
    // A probable letter types what its key would: in the case shown, through a dead key
    // pending in small letters.
    const std::string_view small = m_keyboard.lowerEntry();
    if (const auto typed =
            caseChoice(KeyLayout::circumflexOf(small), KeyLayout::diaeresisOf(small)))
        type(*typed);
    if (!m_editor.insertMode())
        m_editor.PressEndKey();
}

std::optional<std::string_view> SwitchPress::caseChoice(std::optional<std::string_view> circumflex,
                                                        std::optional<std::string_view> diaeresis) {
    if (m_keyboard.caseMode == CaseMode::Upper) {
        // No vowel is composed in capitals; pending dead keys wait for small letters.
        if (m_keyboard.deadKeyDown())
            return std::nullopt;
        return m_keyboard.upperEntry();
    }
    if (m_keyboard.circumflexPending) {
        if (circumflex)
            m_keyboard.circumflexPending = false;
        return circumflex;
    }
    if (m_keyboard.diaeresisPending) {
        if (diaeresis)
            m_keyboard.diaeresisPending = false;
        return diaeresis;
    }
    if (m_keyboard.deadKeyDown())
        return std::nullopt;
    return m_keyboard.lowerEntry();
}

} // namespace letrano::scan
