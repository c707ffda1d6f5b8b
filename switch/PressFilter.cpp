// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "switch/PressFilter.h"

namespace letrano::scan {

PressFilter::Outcome PressFilter::pressed(std::int64_t now, bool actsAtPress) {
    if (actsAtPress && m_settings.acceptanceMs == 0) {
        m_downAt.reset();
        return counts(now);
    }
    m_downAt = now;
    return Outcome::Waiting;
}

PressFilter::Outcome PressFilter::released(std::int64_t now) {
    if (!m_downAt)
        return Outcome::Waiting;
    const std::int64_t held = now - *m_downAt;
    m_downAt.reset();
    return held >= m_settings.acceptanceMs ? counts(now) : Outcome::Ignored;
}

PressFilter::Outcome PressFilter::counts(std::int64_t now) {
    // Measured between the moments presses count: a bounce at a slow release is caught
    // as well as a tremor's second tap.
    if (m_lastCounted && now - *m_lastCounted < m_settings.debounceMs)
        return Outcome::Ignored;
    m_lastCounted = now;
    return Outcome::Counted;
}

} // namespace letrano::scan
