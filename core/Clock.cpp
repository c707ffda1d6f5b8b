// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Clock.h"

namespace letrano {

void Clock::setNow(std::int64_t ms) {
    // Time never runs backwards: a late reading must not make a timer fire twice.
    if (ms > m_now)
        m_now = ms;
}

} // namespace letrano
