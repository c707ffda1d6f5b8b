#include "scan/PressFilter.h"

namespace letrano::scan {

bool PressFilter::pressed(std::int64_t now, bool actsAtPress) {
    if (actsAtPress && m_settings.acceptanceMs == 0) {
        m_downAt.reset();
        return counts(now);
    }
    m_downAt = now;
    return false;
}

bool PressFilter::released(std::int64_t now) {
    if (!m_downAt)
        return false;
    const std::int64_t held = now - *m_downAt;
    m_downAt.reset();
    return held >= m_settings.acceptanceMs && counts(now);
}

bool PressFilter::counts(std::int64_t now) {
    // Measured between the moments presses count: a bounce at a slow release is caught
    // as well as a tremor's second tap.
    if (m_lastCounted && now - *m_lastCounted < m_settings.debounceMs)
        return false;
    m_lastCounted = now;
    return true;
}

} // namespace letrano::scan
