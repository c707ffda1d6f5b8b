// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TimerSchedule.h"
#include "scan/ScanCycle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace letrano::scan {
namespace {

class NoMasks : public MaskPictureLoader {
public:
    Bitmap load(const std::string&) override { return {}; }
};

// The scan on the virtual clock, at the design speed (a step every 2500 ms).
class ScanPaceTest : public ::testing::Test {
protected:
    // Time runs on to `until`, the scan timer stepping as it comes due.
    void runUntil(std::int64_t until) {
        const auto all = timers.all();
        TimerSchedule(clock, all).runUntil(until, [this](std::size_t index) {
            if (index == 0)
                cycle.Timer1Timer();
        });
    }
    // The positions seen at each of `moments`.
    std::vector<int> positionsAt(const std::vector<std::int64_t>& moments) {
        std::vector<int> seen;
        for (const std::int64_t moment : moments) {
            runUntil(moment);
            seen.push_back(keyboard.position);
        }
        return seen;
    }

    Clock clock;
    ScanTimers timers{clock};
    KeyboardState keyboard;
    ScanOptions options;
    NoMasks masks;
    ScanCycle cycle{keyboard, options, timers, masks};
};

TEST_F(ScanPaceTest, TheFirstEntriesAreHeldLongerAndTheRestKeepsItsPace) {
    options.contacteur.firstItemWaitMs = 700;
    // The rest blank at 2500, "ligne 1" at 5000 held until 8200, "ligne 2" 2500 later.
    EXPECT_EQ(positionsAt({2500, 5000, 8199, 8200, 10699, 10700}),
              (std::vector<int>{59, 60, 60, 61, 61, 62}));
    // Entering "ligne 2" (its row starts at the blank 13): its first key is held too,
    // the second is not.
    keyboard.position = rows()[1].rowStart;
    EXPECT_EQ(positionsAt({13200, 16399, 16400, 18900}),
              (std::vector<int>{14, 14, 15, 16}));
}

TEST_F(ScanPaceTest, AtTheDefaultsEveryEntryTakesOneInterval) {
    EXPECT_EQ(positionsAt({2500, 5000, 7500, 10000}), (std::vector<int>{59, 60, 61, 62}));
}

TEST_F(ScanPaceTest, TheScanRestsAfterRoundsWithoutAPressUntilOneComes) {
    options.contacteur.pauseAfterRounds = 2;
    // A round: the rest blank, then "ligne 1" to "ligne 5"; the second one ends at 32500.
    runUntil(30000);
    EXPECT_EQ(keyboard.position, 64);
    // A press in the second round starts the count again: the next round that ends
    // is the first.
    EXPECT_FALSE(cycle.switchPressed());
    runUntil(32500);
    EXPECT_EQ(keyboard.position, 59);
    EXPECT_TRUE(timers.timer1.enabled());
    runUntil(47500);
    EXPECT_TRUE(cycle.resting());
    EXPECT_EQ(keyboard.position, 59);
    EXPECT_FALSE(timers.timer1.enabled());
    runUntil(600000);
    EXPECT_EQ(keyboard.position, 59);

    // The press that wakes it only wakes it; the scan goes on one interval later.
    EXPECT_TRUE(cycle.switchPressed());
    EXPECT_FALSE(cycle.resting());
    EXPECT_EQ(positionsAt({602499, 602500}), (std::vector<int>{59, 60}));
}

TEST_F(ScanPaceTest, InStepScanningOnlyTheStepSwitchMovesTheHighlight) {
    options.contacteur.stepScanning = true;
    runUntil(60000);
    EXPECT_EQ(keyboard.position, kNoPosition);
    cycle.step();
    cycle.step();
    EXPECT_EQ(keyboard.position, 60);
}

} // namespace
} // namespace letrano::scan
