// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "switch/PressFilter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace letrano::scan {
namespace {

enum class Move { Down, DownActing, Up };

struct Event {
    Move move;
    std::int64_t at;
    bool counts;
};

struct FilterCase {
    std::string name;
    int acceptanceMs;
    int debounceMs;
    std::vector<Event> events;
};

class PressFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(PressFilterTest, CountsOnlyThePressesTheSettingsLetThrough) {
    const FilterCase& c = GetParam();
    SwitchSettings settings;
    settings.acceptanceMs = c.acceptanceMs;
    settings.debounceMs = c.debounceMs;
    PressFilter filter(settings);
    for (const Event& event : c.events) {
        const PressFilter::Outcome outcome =
            event.move == Move::Up ? filter.released(event.at)
                                   : filter.pressed(event.at, event.move == Move::DownActing);
        EXPECT_EQ(outcome == PressFilter::Outcome::Counted, event.counts) << "at " << event.at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressFilterTest,
    ::testing::Values(
        // At the defaults a click counts at its release, a key or a double-click as it
        // goes down, and each only once.
        FilterCase{"Defaults", 0, 0,
                   {{Move::Down, 0, false}, {Move::Up, 0, true},
                    {Move::DownActing, 10, true}, {Move::Up, 20, false},
                    {Move::Up, 30, false}}},
        // Held exactly the acceptance time counts; a millisecond less does not.
        FilterCase{"AcceptanceAtItsBoundary", 300, 0,
                   {{Move::Down, 0, false}, {Move::Up, 299, false},
                    {Move::Down, 1000, false}, {Move::Up, 1300, true}}},
        // With an acceptance time a key waits for its release too.
        FilterCase{"AcceptanceMakesKeysWaitForTheirRelease", 300, 0,
                   {{Move::DownActing, 0, false}, {Move::Up, 400, true},
                    {Move::DownActing, 1000, false}, {Move::Up, 1100, false}}},
        // A press exactly the debounce time after the last counted one counts; an
        // ignored press does not start the time again.
        FilterCase{"DebounceAtItsBoundary", 0, 500,
                   {{Move::DownActing, 0, true}, {Move::DownActing, 400, false},
                    {Move::DownActing, 499, false}, {Move::DownActing, 500, true},
                    {Move::Down, 900, false}, {Move::Up, 900, false},
                    {Move::Down, 1000, false}, {Move::Up, 1000, true}}},
        // Measured from the moment the last press counted, its release: a bounce as a
        // long press ends is caught.
        FilterCase{"DebounceCountsFromTheReleaseThatCounted", 100, 300,
                   {{Move::Down, 0, false}, {Move::Up, 200, true},
                    {Move::Down, 250, false}, {Move::Up, 450, false},
                    {Move::Down, 600, false}, {Move::Up, 700, true}}},
        // A release with no press before it is nothing.
        FilterCase{"ReleaseWithoutPress", 0, 0, {{Move::Up, 0, false}}}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

} // namespace
} // namespace letrano::scan
