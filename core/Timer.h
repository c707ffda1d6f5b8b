// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"

#include <cstdint>

namespace letrano {

// A window timer: it fires each time its interval runs out while it is enabled.
// Starting it, or changing the interval of an enabled timer, counts a full interval
// from that moment; setting the value it already has changes nothing.
class Timer {
public:
    Timer(const Clock& clock, int intervalMs, bool enabled);

    int interval() const { return m_interval; }
    bool enabled() const { return m_enabled; }
    void setInterval(int ms);
    void setEnabled(bool enabled);

    // When the timer fires next; meaningful only while it is enabled with a
    // positive interval.
    std::int64_t dueAt() const { return m_dueAt; }
    bool isDue(std::int64_t at) const;
    // The next firing comes `ms` later, and the ones after it count from there.
    void postpone(int ms);
    // Called as the timer fires: its next firing counts from this one.
    void fired();
    // Called as the timer fires at `now`, however late: it fires once for all the
    // moments it missed and keeps its schedule, next due at its first moment after `now`.
    void firedAt(std::int64_t now);

private:
    const Clock& m_clock;
    int m_interval;
    bool m_enabled;
    std::int64_t m_dueAt;
};

} // namespace letrano
