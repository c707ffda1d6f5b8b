// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TimerSchedule.h"

namespace letrano {

TimerSchedule::TimerSchedule(Clock& clock, std::span<Timer* const> timers)
    : m_clock(clock), m_timers(timers) {}

std::optional<std::int64_t> TimerSchedule::nextDue() const {
    std::optional<std::int64_t> next;
    for (const Timer* timer : m_timers) {
        if (!timer->enabled() || timer->interval() <= 0)
            continue;
        if (!next || timer->dueAt() < *next)
            next = timer->dueAt();
    }
    return next;
}

std::optional<std::size_t> TimerSchedule::firstDue(std::int64_t until) const {
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        if (!m_timers[i]->isDue(until))
            continue;
        if (!first || m_timers[i]->dueAt() < m_timers[*first]->dueAt())
            first = i;
    }
    return first;
}

void TimerSchedule::runUntil(std::int64_t until, const Fire& fire) {
    while (const std::optional<std::size_t> first = firstDue(until)) {
        Timer& timer = *m_timers[*first];
        m_clock.setNow(timer.dueAt());
        timer.fired();
        fire(*first);
    }
    m_clock.setNow(until);
}

void TimerSchedule::catchUp(std::int64_t now, const Fire& fire) {
    m_clock.setNow(now);
    now = m_clock.now();
    // Each firing moves its timer past `now`, and whatever a handler starts counts
    // from `now`, so every timer fires at most once here.
    while (const std::optional<std::size_t> first = firstDue(now)) {
        m_timers[*first]->firedAt(now);
        fire(*first);
    }
}

} // namespace letrano
