// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/DailyFigures.h"

#include <gtest/gtest.h>

namespace letrano::scan {
namespace {

// Checks dailyFigures with sessions built by hand, their length given in minutes and stored in
// milliseconds. The two sessions of the first day must merge into one entry, and each later day is
// also compared with the speed before it.
RecordedSession session(const char* day, std::int64_t minutes, int chars, int presses, int speed) {
    RecordedSession recorded{day, minutes * 60000, {}, speed};
    recorded.counts.chars = chars;
    recorded.counts.presses = presses;
    return recorded;
}

TEST(DailyFiguresTest, SessionsOfADayAddUpAndSpeedChangesAreMarked) {
    const std::vector<DayFigures> days = dailyFigures({
        session("2026-12-14", 10, 20, 50, 10),
        session("2026-12-14", 30, 100, 150, 10),
        session("2026-12-15", 5, 0, 12, 10), // pressed, typed nothing
        session("2026-12-16", 20, 60, 90, 14),
    });
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].day, "2026-12-14");
    // 20 + 100 characters over 10 + 30 minutes give 120 / 40 = 3.
    EXPECT_DOUBLE_EQ(days[0].charsPerMinute, 3.0);
    EXPECT_DOUBLE_EQ(days[0].pressesPerChar, 200.0 / 120.0);
    EXPECT_FALSE(days[0].speedChanged);
    EXPECT_DOUBLE_EQ(days[1].charsPerMinute, 0.0);
    // Presses without characters give 0 here, not 12 / 0.
    EXPECT_DOUBLE_EQ(days[1].pressesPerChar, 0.0);
    EXPECT_TRUE(days[2].speedChanged);
    EXPECT_DOUBLE_EQ(days[2].charsPerMinute, 3.0);
    EXPECT_TRUE(dailyFigures({}).empty());
}

} // namespace
} // namespace letrano::scan
