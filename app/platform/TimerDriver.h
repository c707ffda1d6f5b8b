// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TimeSource.h"
#include "form/EventDispatcher.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace letrano::app {

// Drives the core's clock from a time source: it wakes when the next timer of the
// core comes due, and before every user event it brings the clock to now, so the
// event happens at its real moment. A timer found late fires once and keeps its
// schedule. Qt's nested loops keep it running while a modal box is open.
class TimerDriver : public QObject {
public:
    TimerDriver(form::MainForm& form, form::EventDispatcher& dispatcher, const TimeSource& time,
                std::function<void()> afterEvents);

    // Before a user event: the timers due by now fire first, in order.
    // Returns whether a timer fired.
    bool catchUp();
    // The timers changed: wake at the new next moment.
    void reschedule();
    // Whether a wake-up is set.
    bool waiting() const { return m_wakeUp.isActive(); }
    // The wait of the wake-up set last, in milliseconds.
    int wait() const { return m_wakeUp.interval(); }
    // For measurements: called with how late, in microseconds, each scan step runs.
    void setScanLatenessProbe(std::function<void(std::int64_t)> probe) {
        m_probe = std::move(probe);
    }

private:
    // Fires what is due, draws if anything fired, and sets the next wake-up.
    void wake();

    form::MainForm& m_form;
    form::EventDispatcher& m_dispatcher;
    const TimeSource& m_time;
    std::function<void()> m_afterEvents;
    std::function<void(std::int64_t)> m_probe;
    QTimer m_wakeUp;
};

} // namespace letrano::app
