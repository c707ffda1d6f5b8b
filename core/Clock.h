// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace letrano {

// Milliseconds since the program started. Tests and the replay driver move it by
// hand; the window moves it from a monotonic source, so both run the same timing code.
class Clock {
public:
    std::int64_t now() const { return m_now; }
    void setNow(std::int64_t ms);

private:
    std::int64_t m_now = 0;
};

} // namespace letrano
