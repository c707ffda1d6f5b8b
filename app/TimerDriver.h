#pragma once

#include "form/EventDispatcher.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace letrano::app {

// Drives the core's clock from one precise monotonic source: it wakes when the next
// timer of the core comes due and fires every due timer in order of time. Qt's
// nested loops keep it running while a modal box is open.
class TimerDriver : public QObject {
public:
    TimerDriver(form::MainForm& form, form::EventDispatcher& dispatcher,
                std::function<void()> afterEvents);

    // The timers changed: wake at the new next moment.
    void reschedule();
    // For measurements: called with how late, in microseconds, each scan step runs.
    void setScanLatenessProbe(std::function<void(std::int64_t)> probe) {
        m_probe = std::move(probe);
    }
    std::int64_t elapsed() const { return m_elapsed.elapsed(); }

private:
    void wake();

    form::MainForm& m_form;
    form::EventDispatcher& m_dispatcher;
    std::function<void()> m_afterEvents;
    std::function<void(std::int64_t)> m_probe;
    QElapsedTimer m_elapsed;
    QTimer m_wakeUp;
};

} // namespace letrano::app
