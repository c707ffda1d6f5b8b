// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Failure.h"
#include "scan/ScanCycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace letrano::scan {
namespace {

// A mask folder whose pictures can go missing and come back.
class FakeMasks : public MaskPictureLoader {
public:
    // The name is recorded before the failure is thrown, so loads counts failed tries too.
    Bitmap load(const std::string& name) override {
        loads.push_back(name);
        if (missing.count(name) != 0)
            throw Failure("missing " + name);
        Bitmap picture;
        // The first load gives width 1, the second 2.
        picture.width = static_cast<int>(loads.size()); // tells the loads apart
        picture.height = 1;
        return picture;
    }

    std::vector<std::string> loads;
    // A name is missing as soon as it is a key here; the value is not looked at. To bring a
    // picture back its key must be removed, not set to false.
    std::map<std::string, bool> missing;
};

class ScanCycleTest : public ::testing::Test {
protected:
    // Runs one step; returns the reported failure, or "" when none was reported.
    std::string step() {
        try {
            cycle.Timer1Timer();
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "";
    }

    // Members are built in this order and cycle takes keyboard, options, timers and masks, so it
    // has to stay last, as timers has to follow clock.
    Clock clock;
    ScanTimers timers{clock};
    KeyboardState keyboard;
    ScanOptions options;
    FakeMasks masks;
    ScanCycle cycle{keyboard, options, timers, masks};
};

TEST_F(ScanCycleTest, FailedMaskLoadStillMovesTheHighlightToWhatAPressActsOn) {
    masks.missing["Images\\Cache3.bmp"] = true;
    options.alternance = true;
    // Switched off so that finding it on at the end proves that the failing step still did this
    // part of its work.
    timers.timer2.setEnabled(false);
    step(); // -1 -> 59
    EXPECT_EQ(step(), "missing Images\\Cache3.bmp");
    EXPECT_EQ(keyboard.position, 60);
    EXPECT_EQ(keyboard.phase, "Vrai");
    EXPECT_EQ(keyboard.downButton, 54);
    EXPECT_TRUE(keyboard.rowSelectorShown);
    EXPECT_TRUE(timers.timer2.enabled());
    EXPECT_EQ(keyboard.maskPicture, nullptr); // nothing loaded yet, nothing replaced
}

TEST_F(ScanCycleTest, FailedLoadKeepsThePreviousPicture) {
    step();
    step(); // loads Cache3
    const auto shown = keyboard.maskPicture;
    // Without this check, two null pictures would satisfy the comparison at the end.
    ASSERT_NE(shown, nullptr);
    masks.missing["Images\\Cache4.bmp"] = true;
    EXPECT_NE(step(), "");
    EXPECT_EQ(keyboard.maskPicture, shown);
}

TEST_F(ScanCycleTest, SamePictureFailureIsReportedOnceUntilItLoadsAgain) {
    masks.missing["Images\\Cache4.bmp"] = true;
    std::vector<std::string> reports;
    // An idle cycle is the rest blank, then five row selectors. Cache4 comes up at steps 3, 9 and
    // 15, so three failures must give one report.
    for (int i = 0; i < 20; ++i) { // more than three idle cycles of six steps
        if (const std::string report = step(); !report.empty())
            reports.push_back(report);
    }
    EXPECT_EQ(reports, std::vector<std::string>{"missing Images\\Cache4.bmp"});

    masks.missing.clear();
    // One full cycle, so Cache4 loads once; that success is what lets its next failure be reported
    // again.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(step(), "");
    masks.missing["Images\\Cache4.bmp"] = true;
    for (int i = 0; i < 6; ++i)
        reports.push_back(step());
    // The last loop also stored empty reports, hence a count instead of a comparison of the whole
    // list.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "missing Images\\Cache4.bmp"), 2);
}

TEST_F(ScanCycleTest, NoPictureIsReadWhileTheMaskOptionIsOff) {
    options.cacheClavier = false;
    // Seven steps pass all five row selectors, each of which would load a picture with the option
    // on.
    for (int i = 0; i < 7; ++i)
        step();
    EXPECT_TRUE(masks.loads.empty());
}

TEST_F(ScanCycleTest, EachRowSelectorLoadsItsOwnPictureEveryTime) {
    // Steps 1, 7 and 13 fall on the rest blank and load nothing, which leaves ten loads. The
    // second round reads the same pictures again.
    for (int i = 0; i < 13; ++i)
        step();
    const std::vector<std::string> expected = {
        "Images\\Cache3.bmp", "Images\\Cache4.bmp", "Images\\Cache5.bmp", "Images\\Cache6.bmp",
        "Images\\Cache2.bmp", "Images\\Cache3.bmp", "Images\\Cache4.bmp", "Images\\Cache5.bmp",
        "Images\\Cache6.bmp", "Images\\Cache2.bmp",
    };
    EXPECT_EQ(masks.loads, expected);
}

TEST_F(ScanCycleTest, OnlyTheDownCharacterKeyIsFuchsia) {
    keyboard.position = 2;
    step();
    EXPECT_EQ(keyboard.downButton, 3);
    EXPECT_EQ(keyboard.fuchsiaKey, 3);
    // The blank before the commands. The step lands on button 49, the first one after the 48
    // character keys, so no key is fuchsia.
    keyboard.position = 52;
    step();
    EXPECT_EQ(keyboard.downButton, 49);
    EXPECT_EQ(keyboard.fuchsiaKey, 0);
}

} // namespace
} // namespace letrano::scan
