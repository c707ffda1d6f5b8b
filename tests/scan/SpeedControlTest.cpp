// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Clock.h"
#include "scan/ScanTimers.h"
#include "scan/SpeedControl.h"

#include <gtest/gtest.h>

#include <array>

namespace letrano::scan {
namespace {

// Intervals in milliseconds for one track bar position. timer1 is 10000 / position, rounded;
// timer2 is half of that rounded value; timer3 is timer2 less 100. Position 3 gives 3333, 1666 and
// 1566; halving 10000 / 3 before rounding would give 1667.
struct Intervals {
    int position, timer1, timer2, timer3;
};

// Ties round to the even neighbour: 3333 / 2 gives 1666 and 833 / 2 gives 416.
constexpr std::array<Intervals, 19> kSpeedTable = {{
    {2, 5000, 2500, 2400}, {3, 3333, 1666, 1566}, {4, 2500, 1250, 1150}, {5, 2000, 1000, 900},
    {6, 1667, 834, 734},   {7, 1429, 714, 614},   {8, 1250, 625, 525},   {9, 1111, 556, 456},
    {10, 1000, 500, 400},  {11, 909, 454, 354},   {12, 833, 416, 316},   {13, 769, 384, 284},
    {14, 714, 357, 257},   {15, 667, 334, 234},   {16, 625, 312, 212},   {17, 588, 294, 194},
    {18, 556, 278, 178},   {19, 526, 263, 163},   {20, 500, 250, 150},
}};

class SpeedTableTest : public ::testing::TestWithParam<Intervals> {};

TEST_P(SpeedTableTest, UserLeavesTheTrackBarAtAPosition) {
    Clock clock;
    ScanTimers timers(clock);
    SpeedControl speed(timers);
    // Timers and control are new for each position, so no row depends on the one before.
    speed.userMoves(GetParam().position);
    EXPECT_EQ(timers.timer1.interval(), GetParam().timer1);
    EXPECT_EQ(timers.timer2.interval(), GetParam().timer2);
    EXPECT_EQ(timers.timer3.interval(), GetParam().timer3);
}

INSTANTIATE_TEST_SUITE_P(EveryPosition, SpeedTableTest, ::testing::ValuesIn(kSpeedTable),
                         [](const auto& info) {
                             return "position" + std::to_string(info.param.position);
                         });

TEST(SpeedControlTest, PositionSetByProgramChangesTheTimersOnlyWhenItDiffers) {
    Clock clock;
    ScanTimers timers(clock);
    SpeedControl speed(timers);
    // A new control already stands at 10, so nothing is recomputed, although the table gives 1000
    // for that position.
    speed.setPosition(10);
    EXPECT_EQ(timers.timer1.interval(), 2500); // the design intervals stay
    // Positions are held between 2 and 20: 25 becomes 20, and 1 below becomes 2.
    speed.setPosition(25);
    EXPECT_EQ(speed.position(), 20);
    EXPECT_EQ(timers.timer1.interval(), 500);
    speed.setPosition(1);
    EXPECT_EQ(speed.position(), 2);
    EXPECT_EQ(timers.timer3.interval(), 2400);
}

TEST(SpeedControlTest, UserLeavingTheSamePositionStillRecomputes) {
    Clock clock;
    ScanTimers timers(clock);
    SpeedControl speed(timers);
    // Also the starting position, but a move by the user applies the table even so: 10000 / 10 =
    // 1000.
    speed.userMoves(10);
    EXPECT_EQ(timers.timer1.interval(), 1000);
    speed.userMoves(-5);
    EXPECT_EQ(speed.position(), 2);
}

TEST(SpeedControlTest, ChangedIntervalRestartsTheScanCount) {
    Clock clock;
    ScanTimers timers(clock);
    SpeedControl speed(timers);
    clock.setNow(2000);
    speed.userMoves(20);
    // The count starts again from the moment of the change: 2000 + 500.
    EXPECT_EQ(timers.timer1.dueAt(), 2500);
    clock.setNow(2100);
    // A restart here would move the due time to 2600.
    speed.userMoves(20); // same intervals: the count goes on
    EXPECT_EQ(timers.timer1.dueAt(), 2500);
}

} // namespace
} // namespace letrano::scan
