// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "core/Timer.h"

#include <array>

namespace letrano::scan {

// The four timers of the window with their design intervals, all enabled when the
// window is created: the scan step, the two case-alternation timers and the
// browse step.
struct ScanTimers {
    explicit ScanTimers(const Clock& clock)
        : timer1(clock, 2500, true), timer2(clock, 1000, true), timer3(clock, 1000, true),
          timer4(clock, 1500, true) {}

    Timer timer1;
    Timer timer2;
    Timer timer3;
    Timer timer4;

    // In firing order for timers due at the same moment.
    std::array<Timer*, 4> all() { return {&timer1, &timer2, &timer3, &timer4}; }
};

} // namespace letrano::scan
