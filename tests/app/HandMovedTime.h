// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/MainWindow.h"
#include "core/TimeSource.h"

#include <QApplication>

#include <cstdint>

namespace letrano::app {

// Time that the test moves by hand.
class FakeTime final : public TimeSource {
public:
    std::int64_t microseconds() const override { return m_us; }
    void setMs(std::int64_t ms) { m_us = ms * 1000; }
    void setUs(std::int64_t us) { m_us = us; }

private:
    std::int64_t m_us = 0;
};

// Time passes to `ms` and the driver's wake-up comes as the event loop brings it: it
// waits for the new moment, which is already there.
inline void wakeAt(FakeTime& time, MainWindow& window, std::int64_t ms) {
    time.setMs(ms);
    window.timers().reschedule();
    QApplication::processEvents();
}

} // namespace letrano::app
