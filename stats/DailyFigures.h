// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/WritingStats.h"

#include <string>
#include <vector>

namespace letrano::scan {

// A recorded session as the history holds it: its day ("2026-12-16") and length.
struct RecordedSession {
    std::string day;
    std::int64_t durationMs = 0;
    SessionCounts counts;
    int speed = 0;
};

// What the chart shows for a day: characters a minute, presses a character (0 when
// nothing was typed), and whether the speed differed from the session before.
struct DayFigures {
    std::string day;
    double charsPerMinute = 0;
    double pressesPerChar = 0;
    bool speedChanged = false;
};

// The days of `sessions` (in time order), in order.
std::vector<DayFigures> dailyFigures(const std::vector<RecordedSession>& sessions);

} // namespace letrano::scan
