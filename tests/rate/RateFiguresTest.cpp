// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/RateFigures.h"

#include <gtest/gtest.h>

namespace letrano::rate {
namespace {

// Checks the one-line report that rateLine builds from figures filled in by hand, so no measuring
// is involved. The whole line is compared, including field order and spacing.
TEST(RateFiguresTest, WritesTheRatiosWithTwoDecimalsAndTheUntypableAsTheDriverDoes) {
    RateFigures figures;
    figures.characters = 1199;
    figures.steps = 5600;
    figures.presses = 1500;
    figures.stepInterval = 500;
    figures.speed = 20;
    figures.exact = true;
    // 5600 steps over 1199 characters is 4.6706, written 4.67. At 500 ms a step they last 2800 s,
    // or 2.3353 s a character, written 2.34.
    EXPECT_EQ(rateLine(figures), "chars=1199 steps=5600 presses=1500 steps/char=4.67 "
                                 "presses/char=1.25 s/char=2.34 speed=20 exact=yes untypable=\"\"");
    figures.exact = false;
    figures.untypable = "\xAB\x9C\"\\\t";
    // Written as the user reads them, in UTF-8: "«", "œ"; quotes, backslashes and
    // control characters escaped.
    EXPECT_TRUE(rateLine(figures).ends_with(
        " exact=no untypable=\"\xC2\xAB\xC5\x93\\\"\\\\\\x09\""))
        << rateLine(figures);
}

// With characters left at zero the ratios must read 0.00, not the result of a division by zero.
TEST(RateFiguresTest, AnEmptyTextCostsNothingPerCharacter) {
    RateFigures figures;
    figures.stepInterval = 500;
    figures.speed = 20;
    figures.exact = true;
    EXPECT_EQ(rateLine(figures), "chars=0 steps=0 presses=0 steps/char=0.00 presses/char=0.00 "
                                 "s/char=0.00 speed=20 exact=yes untypable=\"\"");
}

} // namespace
} // namespace letrano::rate
