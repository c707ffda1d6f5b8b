#pragma once

#include "core/Clock.h"

#include <cstdint>

namespace letrano {

// A window timer: it fires each time its interval runs out while it is enabled.
// Starting it, or changing the interval of an enabled timer, counts a full interval
// from that moment; setting the value it already has changes nothing.
class Timer {
public:
    Timer(const Clock& clock, int intervalMs, bool enabled);

    int interval() const { return m_interval; }
    bool enabled() const { return m_enabled; }
    void setInterval(int ms);
    void setEnabled(bool enabled);

    // When the timer fires next; meaningful only while it is enabled with a
    // positive interval.
    std::int64_t dueAt() const { return m_dueAt; }
    bool isDue(std::int64_t at) const;
    // Called as the timer fires: its next firing counts from this one.
    void fired();

private:
    const Clock& m_clock;
    int m_interval;
    bool m_enabled;
    std::int64_t m_dueAt;
};

} // namespace letrano
