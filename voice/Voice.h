// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "core/Speaker.h"
#include "notepad/Notepad.h"
#include "notepad/NotepadEditor.h"
#include "scan/KeyboardState.h"
#include "scan/ScanOptions.h"
#include "voice/SpeakerWatch.h"

#include <optional>
#include <string>
#include <string_view>

namespace letrano::scan {

// The program's voice: "Balayage auditif" says each entry as the scan highlights it,
// "Écho vocal" each character typed and each word as it is finished, "Lire le texte"
// reads the notepad aloud until it ends or is used again. Without a voice, or while
// the speech service does not answer, nothing is said and "lire" stays out of the scan.
class Voice {
public:
    Voice(KeyboardState& keyboard, ScanOptions& options, notepad::Notepad& notepad,
          notepad::NotepadEditor& editor, const Clock& clock);

    // Where speech goes; until then, and with a speaker that has no voice, nowhere.
    void useSpeaker(Speaker& speaker);
    // Why there is no voice, or nothing when there is one.
    std::optional<std::string> unavailable() const { return m_watch.unavailable(); }
    // The speech service has told how it started, or that it answers again.
    void speakerAnswered();

    void Balayageauditif1Click();
    void Echovocal1Click();
    void Lireletexte1Click();
    // With "Écho vocal", says what the program did for the user ("envoyé"). UTF-8.
    void echo(const std::string& said);
    // Says `said` at once, whatever the options ("Dire les phrases"), cutting off a
    // reading; the scan's highlights are not said over it until it ends or the user
    // presses on. UTF-8.
    void sayAtOnce(const std::string& said);
    // With "Écho vocal", says a ready phrase just typed whole, in place of the echo of
    // its last word. UTF-8.
    void echoTyped(const std::string& said);
    // The options as the settings file holds them, at the window's creation.
    void setOptions(bool auditoryScanning, bool echo);

    // After every event: says a new highlight, or what was typed.
    void afterEvent();
    // The voice fell silent by itself: the reading is over.
    void speechEnded() {
        m_reading = false;
        m_sayingAtOnce = false;
    }
    bool reading() const { return m_reading; }
    // A counted press while the text is read stops the reading and does nothing else:
    // whether it did.
    bool pressStopsReading();
    // Whether the voice says the entries as the scan highlights them ("Balayage auditif"
    // ticked, and a voice there).
    bool saysTheScan() const { return m_options.auditoryScanning && speaks(); }

private:
    bool speaks() const { return !m_watch.unavailable(); }
    void say(const std::string& text);
    void showReadKey();
    void sayHighlight();
    void echoTyping();
    // The text "Lire le texte" reads: from the sentence of the caret that browsing
    // left, else all of it.
    std::string_view textToRead() const;

    KeyboardState& m_keyboard;
    ScanOptions& m_options;
    notepad::Notepad& m_notepad;
    notepad::NotepadEditor& m_editor;
    SpeakerWatch m_watch;
    bool m_reading = false;
    bool m_sayingAtOnce = false;
    int m_saidPosition = kNoPosition;
    unsigned m_editsSeen = 0;
};

} // namespace letrano::scan
