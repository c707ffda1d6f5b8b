// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/Voice.h"

#include "notepad/Cp1252.h"
#include "voice/SpokenNames.h"
#include "scan/TypedText.h"

namespace letrano::scan {

namespace {

bool endsSentence(char c) { return c == '.' || c == '!' || c == '?' || c == '\n'; }

bool isBlankByte(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// The separator that ends `added`, if it ends with one: CR LF or one sign or space.
std::string_view finalSeparator(std::string_view added) {
    if (added.ends_with("\r\n"))
        return added.substr(added.size() - 2);
    if (!isWordByte(added.back()))
        return added.substr(added.size() - 1);
    return {};
}

std::string_view trailingWord(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && isWordByte(text[start - 1]))
        --start;
    return text.substr(start);
}

// Line breaks are said as the pauses they are.
std::string spokenText(std::string_view text) {
    std::string said = notepad::cp1252ToUtf8(text);
    std::string plain;
    plain.reserve(said.size());
    for (const char c : said) {
        if (c != '\r')
            plain += c;
    }
    return plain;
}

} // namespace

Voice::Voice(KeyboardState& keyboard, ScanOptions& options, notepad::Notepad& notepad,
             notepad::NotepadEditor& editor, const Clock& clock)
    : m_keyboard(keyboard), m_options(options), m_notepad(notepad), m_editor(editor),
      m_watch(clock) {}

void Voice::useSpeaker(Speaker& speaker) {
    m_watch.use(speaker);
    showReadKey();
}

void Voice::speakerAnswered() {
    m_watch.answered();
    showReadKey();
}

void Voice::Balayageauditif1Click() {
    m_options.auditoryScanning = !m_options.auditoryScanning;
    showReadKey();
}

void Voice::Echovocal1Click() {
    m_options.voiceEcho = !m_options.voiceEcho;
    showReadKey();
}

void Voice::setOptions(bool auditoryScanning, bool echo) {
    m_options.auditoryScanning = auditoryScanning;
    m_options.voiceEcho = echo;
    showReadKey();
}

void Voice::showReadKey() {
    // The voice is asked for only once an option wants it: starting it costs time.
    const bool shown = (m_options.auditoryScanning || m_options.voiceEcho) && speaks();
    m_keyboard.readKeyShown = shown;
    // Gone while highlighted: the scan goes on from the rest blank.
    if (!shown && m_keyboard.position == kReadEntry)
        m_keyboard.position = kRestBlank;
}

void Voice::Lireletexte1Click() {
    if (m_reading) {
        m_reading = false;
        if (speaks())
            m_watch.speaker()->stop();
        return;
    }
    if (!speaks())
        return;
    const std::string said = spokenText(textToRead());
    if (said.find_first_not_of(" \n\t") == std::string::npos)
        return;
    m_watch.speaker()->say(said);
    m_reading = true;
}

bool Voice::pressStopsReading() {
    m_sayingAtOnce = false;
    // A reading the silent service dropped is over already: the press acts.
    if (m_reading && !speaks())
        m_reading = false;
    if (!m_reading)
        return false;
    Lireletexte1Click();
    return true;
}

std::string_view Voice::textToRead() const {
    const std::string_view text = m_notepad.text();
    if (!m_editor.insertMode())
        return text;
    std::size_t start = insertionPoint(m_notepad, m_editor);
    while (start > 0 && !endsSentence(text[start - 1]))
        --start;
    while (start < text.size() && isBlankByte(text[start]))
        ++start;
    return text.substr(start);
}

void Voice::afterEvent() {
    // A speech service that falls silent takes "lire" and the reading away, and gives
    // them back once it answers again.
    showReadKey();
    if (!speaks()) {
        m_reading = false;
        m_sayingAtOnce = false;
    }
    sayHighlight();
    echoTyping();
}

void Voice::echo(const std::string& said) {
    if (m_options.voiceEcho && !m_reading)
        say(said);
}

void Voice::sayAtOnce(const std::string& said) {
    m_reading = false;
    m_sayingAtOnce = speaks();
    say(said);
}

void Voice::echoTyped(const std::string& said) {
    m_editsSeen = m_notepad.editCount();
    echo(said);
}

void Voice::say(const std::string& text) {
    if (!text.empty() && speaks())
        m_watch.speaker()->say(text);
}

void Voice::sayHighlight() {
    const int at = m_keyboard.position;
    if (at == m_saidPosition)
        return;
    m_saidPosition = at;
    // The reading, and a phrase said, go on whatever the scan highlights.
    if (!m_options.auditoryScanning || m_reading || m_sayingAtOnce)
        return;
    const ScanEntry entry = m_keyboard.entry(at);
    if (entry.kind != EntryKind::Blank)
        say(spokenName(m_keyboard.caseMode == CaseMode::Lower ? entry.lower : entry.upper));
}

void Voice::echoTyping() {
    const unsigned edits = m_notepad.editCount();
    if (edits == m_editsSeen)
        return;
    m_editsSeen = edits;
    const notepad::Notepad::Edit& edit = m_notepad.lastEdit();
    if (!m_options.voiceEcho || m_reading || edit.whole || edit.inserted == 0)
        return;
    const std::string_view before =
        std::string_view(m_notepad.text()).substr(0, edit.at + edit.inserted);
    const std::string_view added = before.substr(edit.at);
    const std::string_view separator = finalSeparator(added);
    const std::string_view word = trailingWord(before.substr(0, before.size() - separator.size()));
    if (!separator.empty() && !word.empty()) {
        // A finished word is said whole, with the sign that ended it.
        std::string said = notepad::cp1252ToUtf8(word);
        if (separator != " " && separator != "\r\n") {
            // A char, not " ": GCC 12 at -O3 warns wrongly on a one-character literal.
            said += ' ';
            said += spokenName(separator);
        }
        say(said);
        return;
    }
    // A mark offered after a word comes with its space.
    const std::string_view typed =
        added.size() > 1 && added.back() == ' ' ? added.substr(0, added.size() - 1) : added;
    say(typed.size() == 1 || typed == "\r\n" ? spokenName(typed) : spokenText(added));
}

} // namespace letrano::scan
