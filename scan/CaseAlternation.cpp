// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/CaseAlternation.h"

namespace letrano::scan {

CaseAlternation::CaseAlternation(KeyboardState& keyboard, ScanOptions& options,
                                 ScanTimers& timers)
    : m_keyboard(keyboard), m_options(options), m_timers(timers) {}

void CaseAlternation::AlternanceMAJmin1Click() { m_options.alternance = !m_options.alternance; }

void CaseAlternation::Timer2Timer() {
    showCase(true);
    m_timers.timer3.setEnabled(true);
    m_timers.timer2.setEnabled(false);
}

void CaseAlternation::Timer3Timer() {
    showCase(false);
    m_timers.timer3.setEnabled(false);
}

void CaseAlternation::showCase(bool otherCase) {
    // Acts on the position and case of this moment, not those of the step that armed it.
    const int position = m_keyboard.position;
    if (!m_keyboard.layout->isLetter(position))
        return;
    const ScanEntry entry = m_keyboard.entry(position);
    const bool lower = m_keyboard.caseMode == CaseMode::Lower;
    m_keyboard.setCaption(entry.button, lower != otherCase ? entry.lower : entry.upper);
}

} // namespace letrano::scan
