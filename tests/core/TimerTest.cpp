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

struct Firing {
    std::size_t timer;
    std::int64_t at;
    bool operator==(const Firing&) const = default;
};

class TimerScheduleTest : public ::testing::Test {
protected:
    std::vector<Firing> runUntil(std::int64_t until) {
        std::vector<Firing> firings;
        const std::array<Timer*, 3> all = {&first, &second, &third};
        TimerSchedule(clock, all).runUntil(until, [&](std::size_t i) {
            firings.push_back({i, clock.now()});
            if (onFire)
                onFire(i);
        });
        return firings;
    }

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
    clock.setNow(900);
    first.setInterval(400);
    EXPECT_EQ(first.dueAt(), 1100);
}

TEST_F(TimerScheduleTest, DisabledTimerOnlyStoresItsInterval) {
    third.setInterval(300);
    EXPECT_EQ(runUntil(1000).size(), 3u);
    clock.setNow(1000);
    third.setEnabled(true);
    EXPECT_EQ(third.dueAt(), 1300);
}

TEST_F(TimerScheduleTest, HandlerThatStopsATimerDueAtTheSameMomentStopsIt) {
    onFire = [this](std::size_t i) {
        if (i == 0)
            second.setEnabled(false);
    };
    EXPECT_EQ(runUntil(1000), (std::vector<Firing>{{1, 500}, {0, 1000}}));
}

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
