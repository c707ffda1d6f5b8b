// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/SpeedControl.h"

#include <algorithm>

namespace letrano::scan {

int divideRoundHalfEven(int a, int b) {
    // Comparing the doubled remainder with b avoids fractions: 625 / 2 leaves 1, doubled 2, a tie,
    // and 312 is even, so it stays 312.
    const int quotient = a / b;
    const int twiceRemainder = 2 * (a % b);
    if (twiceRemainder > b || (twiceRemainder == b && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

void SpeedControl::userMoves(int position) {
    m_position = std::clamp(position, kMinimum, kMaximum);
    TrackBar1Change();
}

void SpeedControl::setPosition(int position) {
    const int clamped = std::clamp(position, kMinimum, kMaximum);
    if (clamped == m_position)
        return;
    // Stored first, since TrackBar1Change reads it.
    m_position = clamped;
    TrackBar1Change();
}

// Both callers clamp to 2 or more, so the division never meets zero. Position 20 gives 500, 250
// and 150 ms.
void SpeedControl::TrackBar1Change() {
    m_timers.timer1.setInterval(divideRoundHalfEven(10000, m_position));
    m_timers.timer2.setInterval(divideRoundHalfEven(m_timers.timer1.interval(), 2));
    m_timers.timer3.setInterval(m_timers.timer2.interval() - 100);
}

} // namespace letrano::scan
