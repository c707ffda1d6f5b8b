// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "core/Timer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace letrano {

// Fires the timers that come due up to a moment, in order of time; timers due at
// the same moment fire in list order. Each firing runs with the clock set to its
// own moment, so what a handler starts counts from there.
class TimerSchedule {
public:
    using Fire = std::function<void(std::size_t index)>;

    TimerSchedule(Clock& clock, std::span<Timer* const> timers);

    // Time passing by itself, as the driver's `wait` stands for it: runs every firing
    // due at or before `until`, then leaves the clock at `until`.
    void runUntil(std::int64_t until, const Fire& fire);
    // The window finding itself at `now`: the clock goes to `now` first, then every
    // timer due by then fires once, in order of the moment it was due, however many
    // intervals it missed, and what a handler starts counts from `now`.
    void catchUp(std::int64_t now, const Fire& fire);
    // The moment of the next firing, if any timer is enabled.
    std::optional<std::int64_t> nextDue() const;

private:
    std::optional<std::size_t> firstDue(std::int64_t until) const;

    Clock& m_clock;
    std::span<Timer* const> m_timers;
};

} // namespace letrano
