// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/ScanTimers.h"

namespace letrano::scan {

// The speed track bar "Balayage": positions 2 (slowest) to 20, and the intervals of
// the scan and case-alternation timers that follow from it.
class SpeedControl {
public:
    static constexpr int kMinimum = 2;
    static constexpr int kMaximum = 20;
    static constexpr int kDesignPosition = 10;

    explicit SpeedControl(ScanTimers& timers) : m_timers(timers) {}

    int position() const { return m_position; }

    // The user leaves the track bar at a position: its change event runs, even when
    // the position stays the same.
    void userMoves(int position);
    // The program sets the position: the change event runs only when the clamped
    // value differs.
    void setPosition(int position);

    void TrackBar1Change();

private:
    ScanTimers& m_timers;
    int m_position = kDesignPosition;
};

// a / b rounded to the nearest integer, ties to the even one (a >= 0, b > 0).
int divideRoundHalfEven(int a, int b);

} // namespace letrano::scan
