// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/TimerDriver.h"

#include "core/TimerSchedule.h"

#include <algorithm>

namespace letrano::app {

TimerDriver::TimerDriver(form::MainForm& form, form::EventDispatcher& dispatcher,
                         const TimeSource& time, std::function<void()> afterEvents)
    : m_form(form), m_dispatcher(dispatcher), m_time(time),
      m_afterEvents(std::move(afterEvents)) {
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    connect(&m_wakeUp, &QTimer::timeout, this, &TimerDriver::wake);
}

bool TimerDriver::catchUp() {
    const std::int64_t nowUs = m_time.microseconds();
    const Timer& scan = m_form.timers().timer1;
    if (m_probe && scan.isDue(nowUs / 1000))
        m_probe(nowUs - scan.dueAt() * 1000);
    // A handler may open a box (the error box of a scan step): the timers must go on
    // behind it, so the wake-up is set before each firing.
    bool fired = false;
    m_dispatcher.catchUpTimers(nowUs / 1000, [this, &fired] {
        fired = true;
        reschedule();
    });
    return fired;
}

void TimerDriver::reschedule() {
    const auto timers = m_form.timers().all();
    const auto next = TimerSchedule(m_form.clock(), timers).nextDue();
    if (!next) {
        m_wakeUp.stop();
        return;
    }
    // Rounded up: Qt's timers count whole milliseconds and never fire early, so the
    // wake comes less than a millisecond late and finds its timer due. Rounded down it
    // came a fraction early, found nothing due and woke again, over and over until the
    // moment came.
    const std::int64_t untilUs = *next * 1000 - m_time.microseconds();
    const std::int64_t wait = std::max<std::int64_t>(0, (untilUs + 999) / 1000);
    m_wakeUp.start(static_cast<int>(std::min<std::int64_t>(wait, 24 * 3600 * 1000)));
}

void TimerDriver::wake() {
    if (catchUp())
        m_afterEvents();
    reschedule();
}

} // namespace letrano::app
