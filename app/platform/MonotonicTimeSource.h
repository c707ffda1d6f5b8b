// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TimeSource.h"

#include <QElapsedTimer>

namespace letrano::app {

// The system's monotonic clock, counted from the moment this source was made.
class MonotonicTimeSource final : public TimeSource {
public:
    MonotonicTimeSource() { m_elapsed.start(); }
    std::int64_t microseconds() const override { return m_elapsed.nsecsElapsed() / 1000; }

private:
    QElapsedTimer m_elapsed;
};

} // namespace letrano::app
