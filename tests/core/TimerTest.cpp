// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Clock.h"
#include "core/ErrorText.h"
#include "core/Timer.h"
#include "core/TimerSchedule.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace letrano {
namespace {

// Checks which timers fire, in what order and at what clock time, and the text an error box shows.
// A fixture holds one clock and three timers; each run builds a schedule over them and returns a
// list of timer index and clock time to compare. Clock and timers outlive a run, so successive
// runs in a test continue from where the last one stopped.
struct Firing {
    std::size_t timer;
    std::int64_t at;
    bool operator==(const Firing&) const = default;
};

class TimerScheduleTest : public ::testing::Test {
protected:
    using Run = void (TimerSchedule::*)(std::int64_t, const TimerSchedule::Fire&);
    // The firings of one run, each with the moment the clock shows in its handler.
    std::vector<Firing> record(Run run, std::int64_t until) {
        std::vector<Firing> firings;
        const std::array<Timer*, 3> all = {&first, &second, &third};
        // The array order gives the indexes reported in the firings: 0 is `first`, 1 is `second`,
        // 2 is `third`.
        TimerSchedule schedule(clock, all);
        (schedule.*run)(until, [&](std::size_t i) {
            firings.push_back({i, clock.now()});
            // Calling an empty std::function throws, so tests that need no reaction leave it
            // unset.
            if (onFire)
                onFire(i);
        });
        return firings;
    }
    std::vector<Firing> runUntil(std::int64_t until) {
        return record(&TimerSchedule::runUntil, until);
    }
    std::vector<Firing> catchUp(std::int64_t now) { return record(&TimerSchedule::catchUp, now); }

    // Declared before the timers because their initializers take it, and members are built in
    // declaration order.
    Clock clock;
    Timer first{clock, 1000, true};
    Timer second{clock, 500, true};
    Timer third{clock, 1000, false};
    std::function<void(std::size_t)> onFire;
};

TEST_F(TimerScheduleTest, FiresInOrderOfTimeLowerNumberFirstOnTies) {
    const std::vector<Firing> expected = {{1, 500}, {0, 1000}, {1, 1000}};
    EXPECT_EQ(runUntil(1000), expected);
    EXPECT_EQ(clock.now(), 1000);
}

TEST_F(TimerScheduleTest, EachFiringCountsFromItsOwnLastOne) {
    // Only `second` fires here, at 500; the run still moves the clock on to 999.
    EXPECT_EQ(runUntil(999).size(), 1u);
    EXPECT_EQ(runUntil(1499).size(), 2u); // 1000 and 1000
    EXPECT_EQ(runUntil(1500), (std::vector<Firing>{{1, 1500}}));
}

TEST_F(TimerScheduleTest, StartedTimerFiresOneFullIntervalAfterItsStart) {
    onFire = [this](std::size_t i) {
        if (i == 1)
            third.setEnabled(true);
    };
    const auto firings = runUntil(1500);
    // Started at 500 by the first firing of `second`: due at 1500, not 1000.
    EXPECT_EQ(firings.back(), (Firing{2, 1500}));
}

TEST_F(TimerScheduleTest, ChangedIntervalRestartsAnEnabledTimerFromNow) {
    runUntil(700);
    first.setInterval(400);
    EXPECT_EQ(first.dueAt(), 1100);
    first.setInterval(400); // the same value changes nothing
    // A restart at 900 would make the timer due at 1300, so 1100 shows the repeated value was
    // ignored.
    clock.setNow(900);
    first.setInterval(400);
    EXPECT_EQ(first.dueAt(), 1100);
}

TEST_F(TimerScheduleTest, DisabledTimerOnlyStoresItsInterval) {
    third.setInterval(300);
    // `second` at 500 and 1000 plus `first` at 1000; a running `third` would add 300, 600 and 900.
    EXPECT_EQ(runUntil(1000).size(), 3u);
    clock.setNow(1000);
    third.setEnabled(true);
    EXPECT_EQ(third.dueAt(), 1300);
}

TEST_F(TimerScheduleTest, HandlerThatStopsATimerDueAtTheSameMomentStopsIt) {
    // On the tie at 1000 index 0 goes first, so `second` is disabled before its own turn.
    onFire = [this](std::size_t i) {
        if (i == 0)
            second.setEnabled(false);
    };
    EXPECT_EQ(runUntil(1000), (std::vector<Firing>{{1, 500}, {0, 1000}}));
}

struct CatchUpCase {
    const char* name;
    std::int64_t now;
    std::vector<Firing> firings;
    std::int64_t firstDue, secondDue;
};

class CatchUpTest : public TimerScheduleTest, public ::testing::WithParamInterface<CatchUpCase> {};

// The window finding itself late: each overdue timer fires once, in the order it was
// due, at the real moment, and then keeps its own rhythm.
TEST_P(CatchUpTest, EachOverdueTimerFiresOnceAndKeepsItsRhythm) {
    const CatchUpCase& c = GetParam();
    EXPECT_EQ(catchUp(c.now), c.firings);
    EXPECT_EQ(clock.now(), c.now);
    EXPECT_EQ(first.dueAt(), c.firstDue);
    EXPECT_EQ(second.dueAt(), c.secondDue);
}

// At 1001 `second` was due at 500 and `first` at 1000, hence that order; the next dues are 1500
// and 2000, not 1501 and 2001. At 3750 the missed intervals collapse into one firing each, and
// both timers resume at 4000.
INSTANTIATE_TEST_SUITE_P(
    Timers, CatchUpTest,
    ::testing::Values(CatchUpCase{"NothingDueYet", 499, {}, 1000, 500},
                      CatchUpCase{"ShortTimerJustDue", 500, {{1, 500}}, 1000, 1000},
                      CatchUpCase{"BothALittleLate", 1001, {{1, 1001}, {0, 1001}}, 2000, 1500},
                      CatchUpCase{"ManyIntervalsLate", 3750, {{1, 3750}, {0, 3750}}, 4000, 4000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerScheduleTest, WhatAHandlerStartsWhileCatchingUpCountsFromNow) {
    onFire = [this](std::size_t i) {
        if (i == 1)
            third.setEnabled(true);
    };
    EXPECT_EQ(catchUp(2600), (std::vector<Firing>{{1, 2600}, {0, 2600}}));
    // 2600 plus the full 1000; `third` does not fire within the run that started it.
    EXPECT_EQ(third.dueAt(), 3600);
}

// The last byte decides: ')' and '-' sort below '.', while '/' and '?' sort above it. The final
// byte of "é", 0xA9, must compare as unsigned to count as above.
TEST(ErrorTextTest, FullStopOnlyAfterACharacterAboveTheFullStop) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Image bitmap incorrecte", "Image bitmap incorrecte."},
        {"Fin.", "Fin."},
        {"Quoi ?", "Quoi ?."},
        {"Liste (vide)", "Liste (vide)"},
        {"Termin\xC3\xA9", "Termin\xC3\xA9."},
        {"", ""},
        {"a-", "a-"},
        {"a/", "a/."},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(errorBoxText(message), shown) << message;
}

} // namespace
} // namespace letrano
