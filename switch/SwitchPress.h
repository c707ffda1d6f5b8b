// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/EditorHost.h"
#include "notepad/NotepadEditor.h"
#include "phrases/Phrases.h"
#include "scan/KeyboardState.h"
#include "scan/ScanOptions.h"
#include "scan/TextBrowsing.h"
#include "send/Sending.h"
#include "voice/Voice.h"
#include "words/WordPrediction.h"
#include "stats/WritingStats.h"

#include <string_view>

namespace letrano::scan {

// One press of the switch: acts on the highlighted entry (enters a row, types a
// character, composes an accented vowel or runs a command), then returns the scan
// to the row selectors after a choice and gives the notepad the focus.
class SwitchPress {
public:
    SwitchPress(KeyboardState& keyboard, const ScanOptions& options,
                notepad::NotepadEditor& editor, notepad::EditorHost& host,
                TextBrowsing& browsing, WordPrediction& words, Voice& voice,
                WritingStats& stats, send::Sending& sending, phrases::Phrases& phrases);

    void FormClick();

private:
    void SelectScanItem();
    // Acts on a command or a key of the keyboard panel.
    void selectKeyboardEntry();
    void typeCharacterKey();
    void typeLetter();
    void type(std::string_view text);
    // The text the highlighted key types at this press in the case shown, if any, given
    // the vowels a pending dead key would compose with it.
    std::optional<std::string_view> caseChoice(std::optional<std::string_view> circumflex,
                                               std::optional<std::string_view> diaeresis);

    KeyboardState& m_keyboard;
    const ScanOptions& m_options;
    notepad::NotepadEditor& m_editor;
    notepad::EditorHost& m_host;
    TextBrowsing& m_browsing;
    WordPrediction& m_words;
    Voice& m_voice;
    WritingStats& m_stats;
    send::Sending& m_sending;
    phrases::Phrases& m_phrases;
};

} // namespace letrano::scan
