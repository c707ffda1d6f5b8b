// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/MainForm.h"
#include "settings/Settings.h"
#include "tests/support/FormDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace letrano::form {
namespace {

using test::NoMasks;

// A settings file edited by hand, or written by a later version, may hold anything:
// the switch takes its settings within their ranges, and they go back to the file so.
TEST(SwitchSettingsTest, StoredValuesAreTakenWithinTheirRangesAndWrittenBack) {
    const struct {
        int stored;
        int taken;
    } cases[] = {{-1, 0}, {0, 0}, {2000, 2000}, {2001, 2000}, {2147483647, 2000}};
    for (const auto& c : cases) {
        settings::Settings stored;
        stored.tempsAcceptation = c.stored;
        stored.antiRebond = c.stored;
        stored.attentePremier = c.stored;
        stored.pauseTours = c.stored / 100;
        NoMasks masks;
        MainForm form(masks);
        form.FormCreate(stored, std::nullopt);
        const scan::SwitchSettings& taken = form.switchSettings();
        EXPECT_EQ(taken.acceptanceMs, c.taken) << c.stored;
        EXPECT_EQ(taken.debounceMs, c.taken) << c.stored;
        EXPECT_EQ(taken.firstItemWaitMs, c.taken) << c.stored;
        EXPECT_EQ(taken.pauseAfterRounds, std::clamp(c.stored / 100, 0, 10)) << c.stored;
        const settings::Settings written = form.currentSettings();
        EXPECT_EQ(written.tempsAcceptation, c.taken);
        EXPECT_EQ(written.pauseTours, taken.pauseAfterRounds);
    }
}

} // namespace
} // namespace letrano::form
