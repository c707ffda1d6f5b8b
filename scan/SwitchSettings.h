// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

namespace letrano::scan {

// "Réglages du contacteur": how presses of the switch are taken. At these defaults
// the switch is the left button alone, every press counts, and the timer scans.
struct SwitchSettings {
    static constexpr int kMaxMs = 2000;
    static constexpr int kMaxPauseRounds = 10;

    bool keyboardSwitch = false; // Space and Enter press the switch
    int acceptanceMs = 0;        // a press counts once held this long, at its release
    int debounceMs = 0;          // a press this soon after the last counted one is ignored
    int firstItemWaitMs = 0;     // longer on "ligne 1" and on a row's first entry
    bool stepScanning = false;   // a second switch moves the highlight, not the timer
    int pauseAfterRounds = 0;    // rounds of the row selectors without a press; 0: never

    // The same settings brought into their ranges.
    SwitchSettings clamped() const {
        SwitchSettings within = *this;
        within.acceptanceMs = std::clamp(acceptanceMs, 0, kMaxMs);
        within.debounceMs = std::clamp(debounceMs, 0, kMaxMs);
        within.firstItemWaitMs = std::clamp(firstItemWaitMs, 0, kMaxMs);
        within.pauseAfterRounds = std::clamp(pauseAfterRounds, 0, kMaxPauseRounds);
        return within;
    }

    bool operator==(const SwitchSettings&) const = default;
};

// The keys that may act as a switch.
enum class SwitchKey { Space, Enter };

} // namespace letrano::scan
