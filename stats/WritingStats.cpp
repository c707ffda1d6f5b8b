// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/WritingStats.h"

#include <algorithm>

namespace letrano::scan {

// Splits the user's writing into sessions and counts what happens in each. Presses, choices and
// typed text pass through activity(), which first closes the running session if the pause was long
// enough, then are added to the counts. Typed text is found by comparing the notepad's edit count
// with the last one seen, so afterEvent() has to follow the events. Records go to the sink, if one
// is set, when a session ends or when keep() is called.
WritingStats::WritingStats(const Clock& clock, const notepad::Notepad& notepad,
                           std::function<InForce()> inForce)
    : m_clock(clock), m_notepad(notepad), m_inForce(std::move(inForce)), m_start(clock.now()) {}

// The order matters: activity() may end the old session and zero the counts, and the increment
// must then fall in the new one.
void WritingStats::count(int& counter) {
    activity();
    ++counter;
}

void WritingStats::activity() {
    const std::int64_t now = m_clock.now();
    if (m_lastActivity && now - *m_lastActivity >= kIdleGapMs) {
        // The session ends at its last activity, so the pause is not part of its length. With
        // activity at 100000 and the next at 700000, the gap is exactly 600000: the old session
        // ends at 100000 and the new one starts at 700000.
        endSession(*m_lastActivity);
        m_start = now;
    }
    m_lastActivity = now;
}

void WritingStats::phraseChosen(bool typed) {
    count(m_counts.phrases);
    // Marks the phrase's edit as seen, so that afterEvent() passes it by. The phrase must
    // therefore be in the notepad before this call.
    if (typed)
        m_editsSeen = m_notepad.editCount();
}

void WritingStats::afterEvent() {
    const unsigned edits = m_notepad.editCount();
    if (edits == m_editsSeen)
        return;
    // Stored before the checks below, so that an edit they turn down is not examined again.
    m_editsSeen = edits;
    const notepad::Notepad::Edit& edit = m_notepad.lastEdit();
    // A document opened or a text set whole is no typing.
    if (edit.whole || edit.inserted == 0)
        return;
    const std::string_view typed = std::string_view(m_notepad.text()).substr(edit.at, edit.inserted);
    activity();
    // A chosen word replaces the letters typed of it: only what it adds counts again.
    const auto breaks = static_cast<std::ptrdiff_t>(std::count(typed.begin(), typed.end(), '\n'));
    // Replacing "bon" by "bonjour " gives 8 - 0 - 3 = 5. A "\r\n" is two characters less its '\n',
    // so it counts once. Replacing five letters by one gives -4, which is raised to 0 below.
    const std::ptrdiff_t added = static_cast<std::ptrdiff_t>(typed.size()) - breaks -
                                 static_cast<std::ptrdiff_t>(edit.removed);
    m_counts.chars += static_cast<int>(std::max<std::ptrdiff_t>(added, 0));
}

void WritingStats::close() { endSession(m_clock.now()); }

// Unlike close(), leaves the counts and the start alone, so the next record carries the same start
// and larger or equal counts.
void WritingStats::keep() { recordUntil(m_clock.now()); }

void WritingStats::endSession(std::int64_t at) {
    recordUntil(at);
    // Zeroed even without a sink, so what was counted in that session is not carried into the
    // next.
    m_counts = {};
}

void WritingStats::recordUntil(std::int64_t at) {
    if (m_sink && m_counts.any()) {
        // Asked at the moment of recording: a speed changed during the session is recorded with
        // its latest value.
        const InForce inForce = m_inForce();
        m_sink->record({m_start, at, m_counts, inForce.speed, inForce.options});
    }
}

// Builds a list parted by spaces, such as "CacheClavier1 pasapas acceptation=300". An option that
// depends on another is named just when both are ticked, and a time of 0 is left out.
std::string optionsInForce(const ScanOptions& options) {
    const std::pair<const char*, bool> ticks[] = {
        {"CacheClavier1", options.cacheClavier},
        {"Rinitialiseraprschoix1", options.reinitialiser},
        {"Activerdoubleclic1", options.activerDoubleClic},
        {"DoubleCliceffacer1", options.activerDoubleClic && options.doubleClicEffacer},
        {"AlternanceMAJmin1", options.alternance},
        {"Prdictiondemots1", options.predictWords},
        {"Clavierparfrquence1", options.frequencyKeyboard},
        {"Clavieradaptatif1", options.frequencyKeyboard && options.adaptiveKeyboard},
        {"Balayageauditif1", options.auditoryScanning},
        {"Echovocal1", options.voiceEcho},
        {"Lettresprobables1", options.probableLetters},
        {"Phrases1", options.phrases},
        {"Direlesphrases1", options.phrases && options.sayPhrases},
        {"clavier", options.contacteur.keyboardSwitch},
        {"pasapas", options.contacteur.stepScanning},
    };
    std::string named;
    const auto add = [&](const std::string& name) {
        if (!named.empty())
            named += ' ';
        named += name;
    };
    for (const auto& [name, ticked] : ticks) {
        if (ticked)
            add(name);
    }
    const SwitchSettings& contacteur = options.contacteur;
    const std::pair<const char*, int> times[] = {
        {"acceptation", contacteur.acceptanceMs},
        {"antirebond", contacteur.debounceMs},
        {"attente", contacteur.firstItemWaitMs},
        {"pause", contacteur.pauseAfterRounds},
    };
    for (const auto& [name, value] : times) {
        if (value != 0)
            add(std::string(name) + '=' + std::to_string(value));
    }
    return named;
}

} // namespace letrano::scan
