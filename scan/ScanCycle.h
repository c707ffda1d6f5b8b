// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/KeyboardState.h"
#include "masks/MaskFailureLatch.h"
#include "masks/MaskPictureLoader.h"
#include "scan/ScanOptions.h"
#include "scan/ScanTimers.h"

namespace letrano::scan {

// The scan step: moves the position on by one entry, with the jumps at the blanks,
// records the phase, loads the mask at a row selector, highlights and colours the
// keys, re-arms the case alternation and records whether a row selector is shown.
// It also keeps the scan's pace as the switch settings ask: longer on the first
// entries, and at rest after rounds of the row selectors that no press ended.
class ScanCycle {
public:
    ScanCycle(KeyboardState& keyboard, const ScanOptions& options, ScanTimers& timers,
              MaskPictureLoader& masks);

    // The scan timer: one step, unless a switch moves the highlight instead.
    void Timer1Timer();
    void step();
    // A press of the switch counted. Whether the scan was at rest: it starts again,
    // and the press does nothing more.
    bool switchPressed();
    // The switch settings changed: a scan at rest starts again under the new ones.
    void switchSettingsChanged();
    bool resting() const { return m_resting; }

private:
    // Moves the position on, with the jumps, and records the phase.
    void move();
    void keepPace(int from);
    // The failure of the mask load, if it is to be reported.
    std::optional<std::string> loadMask(const std::string& picture);

    KeyboardState& m_keyboard;
    const ScanOptions& m_options;
    ScanTimers& m_timers;
    MaskPictureLoader& m_masks;
    MaskFailureLatch m_failures;
    int m_rounds = 0;
    bool m_resting = false;
};

} // namespace letrano::scan
