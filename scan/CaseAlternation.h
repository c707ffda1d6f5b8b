// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/KeyboardState.h"
#include "scan/ScanOptions.h"
#include "scan/ScanTimers.h"

namespace letrano::scan {

// "Alternance MAJ/min": the highlighted letter shows its other case for part of
// each scan step. Only the caption changes; a press still types the entry.
class CaseAlternation {
public:
    CaseAlternation(KeyboardState& keyboard, ScanOptions& options, ScanTimers& timers);

    void AlternanceMAJmin1Click();
    void Timer2Timer(); // shows the other case
    void Timer3Timer(); // brings the own case back

private:
    void showCase(bool otherCase);

    KeyboardState& m_keyboard;
    ScanOptions& m_options;
    ScanTimers& m_timers;
};

} // namespace letrano::scan
