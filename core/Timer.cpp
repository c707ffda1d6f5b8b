// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Timer.h"

namespace letrano {

// Holds one absolute due moment and compares it with the moment a caller asks about; nothing fires
// by itself, so whoever acts on isDue must call fired or firedAt to move that moment on.
Timer::Timer(const Clock& clock, int intervalMs, bool enabled)
    : m_clock(clock), m_interval(intervalMs), m_enabled(enabled),
      m_dueAt(clock.now() + intervalMs) {}

void Timer::setInterval(int ms) {
    if (ms == m_interval)
        return;
    m_interval = ms;
    if (m_enabled)
        m_dueAt = m_clock.now() + m_interval;
}

void Timer::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_enabled)
        m_dueAt = m_clock.now() + m_interval;
}

bool Timer::isDue(std::int64_t at) const {
    // A timer of interval 0 never fires, as on the desktop.
    return m_enabled && m_interval > 0 && m_dueAt <= at;
}

void Timer::postpone(int ms) {
    if (m_enabled)
        m_dueAt += ms;
}

void Timer::fired() { m_dueAt += m_interval; }

void Timer::firedAt(std::int64_t now) {
    // An interval of 0 must leave here, before the division below.
    if (m_interval <= 0 || m_dueAt > now)
        return;
    // Due at 100, interval 50, now 220: 120 / 50 gives 2 whole intervals, so the next moment is
    // 100 + 100 + 50 = 250.
    m_dueAt += (now - m_dueAt) / m_interval * m_interval + m_interval;
}

} // namespace letrano
