// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace letrano {

// Where the window reads the time: microseconds on a monotonic clock that started
// with the program. The window reads the system's clock; tests move one by hand.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual std::int64_t microseconds() const = 0;
};

} // namespace letrano
