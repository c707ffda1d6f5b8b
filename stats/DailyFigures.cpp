// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/DailyFigures.h"

namespace letrano::scan {

// Folds the sessions into one entry a day, summing into a vector kept in step with the days and
// dividing only at the end, so a long session weighs more than a short one. Sessions of the same
// day must be adjacent, as only the last entry is compared.
std::vector<DayFigures> dailyFigures(const std::vector<RecordedSession>& sessions) {
    struct Totals {
        std::int64_t ms = 0;
        std::int64_t chars = 0;
        std::int64_t presses = 0;
    };
    std::vector<DayFigures> days;
    std::vector<Totals> totals;
    const RecordedSession* previous = nullptr;
    for (const RecordedSession& session : sessions) {
        if (days.empty() || days.back().day != session.day) {
            days.push_back({session.day});
            totals.emplace_back();
        }
        Totals& day = totals.back();
        day.ms += session.durationMs;
        day.chars += session.counts.chars;
        day.presses += session.counts.presses;
        // The previous session may belong to an earlier day, so a change made overnight marks the
        // new day.
        if (previous && previous->speed != session.speed)
            days.back().speedChanged = true;
        previous = &session;
    }
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Totals& day = totals[i];
        // 90 characters in 30000 ms give 180 a minute; a day without duration stays at 0.
        if (day.ms > 0)
            days[i].charsPerMinute = static_cast<double>(day.chars) * 60000.0 / static_cast<double>(day.ms);
        if (day.chars > 0)
            days[i].pressesPerChar = static_cast<double>(day.presses) / static_cast<double>(day.chars);
    }
    return days;
}

} // namespace letrano::scan
