// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A day of use at the fastest scan speed, on the virtual clock: switch presses,
// double-clicks, key presses, browsing, option changes and typing at random moments,
// with the program's invariants checked after every event and a last word typed
// through the scanning keyboard to show the program is still alive.

#include "scan/ScanTables.h"
#include "tools/replay/AlwaysLoadedMasks.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/StateLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace letrano::replay {
namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
constexpr int kSpeed = 20;
constexpr int kStepMs = 500; // the scan step at speed 20
// The longest pause between two actions: each `wait` stays a few seconds at most.
constexpr int kLongestPauseMs = 3000;
// The text is erased once it reaches this size; one event adds a few bytes at most,
// so it never grows beyond the bound.
constexpr std::size_t kEraseAtBytes = 256;
constexpr std::size_t kTextBoundBytes = 300;

// Short texts for `text` and `type`: plain letters, accented bytes, line breaks of
// every kind, a tab and a NUL.
constexpr std::array<std::string_view, 9> kShortTexts = {
    "", "a", "ok", "le th\xE9", "\r\n", "x\ny", "\rz", "\t", std::string_view("a\0b", 3)};

// Drives the runner and keeps the last lines run, so that a broken invariant can
// be reproduced from the report.
class SoakDriver {
public:
    SoakDriver() : m_runner(m_masks, m_out) { m_runner.start(); }

    form::MainForm& form() { return m_runner.form(); }
    std::int64_t now() { return form().clock().now(); }
    std::ostringstream& out() { return m_out; }

    void run(const std::string& line) {
        m_recent.push_back(std::to_string(now()) + " ms: " + line);
        if (m_recent.size() > 12)
            m_recent.pop_front();
        m_runner.runLine(line);
    }

    void waitUntil(std::int64_t moment) { run("wait " + std::to_string(moment - now())); }

    std::string recent() {
        std::string lines;
        for (const std::string& line : m_recent)
            lines += "\n  " + line;
        return lines + "\n  state: " + dumpLine(m_runner.form());
    }

    // When the next enabled timer fires, if one is.
    std::optional<std::int64_t> nextFiring() {
        std::optional<std::int64_t> next;
        for (const Timer* timer : form().timers().all()) {
            if (timer->enabled() && timer->interval() > 0 && (!next || timer->dueAt() < *next))
                next = timer->dueAt();
        }
        return next;
    }

private:
    AlwaysLoadedMasks m_masks;
    std::ostringstream m_out;
    ReplayRunner m_runner;
    std::deque<std::string> m_recent;
};

// The first invariant that does not hold, or nothing. Strings are built only for
// a broken one: this runs after each of several hundred thousand events.
std::string brokenInvariant(form::MainForm& form, std::ostringstream& out) {
    const scan::KeyboardState& keys = form.keyboard();
    // Both scan boxes show the one position the core holds.
    if (keys.position < scan::kNoPosition || keys.position >= scan::kScanCount)
        return "ScanPosition out of -1..64: " + std::to_string(keys.position);
    // One key at most is shown pressed: the one number, 0 before any.
    if (keys.downButton < 0 || keys.downButton > scan::kButtonCount)
        return "key shown pressed out of 0..59: " + std::to_string(keys.downButton);
    if (keys.fuchsiaKey < 0 || keys.fuchsiaKey > scan::kCharacterKeyCount)
        return "fuchsia key out of 0..48: " + std::to_string(keys.fuchsiaKey);

    const notepad::Notepad& memo = form.notepad();
    const auto size = static_cast<notepad::Offset>(memo.text().size());
    if (memo.selStart() < 0 || memo.selLength() < 0 || memo.selStart() + memo.selLength() > size)
        return "caret or selection outside the text: SelStart=" + std::to_string(memo.selStart()) +
               " SelLength=" + std::to_string(memo.selLength()) +
               " size=" + std::to_string(size);
    if (memo.modified() == memo.text().empty())
        return "Modified is not \"the text is not empty\"";
    if (memo.text().size() > kTextBoundBytes)
        return "text grew beyond its bound: " + std::to_string(size) + " bytes";

    scan::ScanTimers& timers = form.timers();
    // The scan and the browse step never run together.
    if (timers.timer1.enabled() && timers.timer4.enabled())
        return "Timer1 and Timer4 both enabled";
    if (form.speed().position() != kSpeed || timers.timer1.interval() != kStepMs)
        return "the speed left 20";
    // No error box, caption change or dialog: nothing in the soak should show one.
    if (out.tellp() != 0)
        return "unexpected output: " + out.str();
    return {};
}

// One kind of action: its weight while the scan runs, its weight while the text is
// browsed (browsing is left soon, so that the day is mostly scanning), and the
// script line it makes.
struct ActionKind {
    int weightScanning;
    int weightBrowsing;
    std::string (*line)(std::mt19937& random, form::MainForm& form);
};

std::string shortText(std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> pick(0, kShortTexts.size() - 1);
    return quotedText(kShortTexts[pick(random)]);
}

const std::array<ActionKind, 17> kActions = {{
    {30, 10, [](std::mt19937&, form::MainForm&) -> std::string { return "click"; }},
    {3, 1, [](std::mt19937&, form::MainForm&) -> std::string { return "click rest"; }},
    {6, 2, [](std::mt19937&, form::MainForm&) -> std::string { return "dblclick"; }},
    {4, 2, [](std::mt19937&, form::MainForm&) -> std::string { return "dblclick toolbar"; }},
    {8, 2,
     [](std::mt19937& random, form::MainForm&) -> std::string {
         std::uniform_int_distribution<int> key(1, scan::kButtonCount);
         return "press " + std::to_string(key(random));
     }},
    {2, 20, [](std::mt19937&, form::MainForm&) -> std::string { return "press 59"; }},
    {2, 1, [](std::mt19937&, form::MainForm&) -> std::string { return "menu CacheClavier1"; }},
    {2, 1,
     [](std::mt19937&, form::MainForm&) -> std::string { return "menu Rinitialiseraprschoix1"; }},
    {2, 1,
     [](std::mt19937&, form::MainForm&) -> std::string { return "menu Activerdoubleclic1"; }},
    {2, 1,
     [](std::mt19937&, form::MainForm&) -> std::string { return "menu DoubleCliceffacer1"; }},
    {2, 1,
     [](std::mt19937&, form::MainForm&) -> std::string { return "menu AlternanceMAJmin1"; }},
    {4, 2,
     [](std::mt19937& random, form::MainForm&) -> std::string {
         return "type " + shortText(random);
     }},
    {2, 1,
     [](std::mt19937& random, form::MainForm&) -> std::string {
         return "text " + shortText(random);
     }},
    {1, 1, [](std::mt19937&, form::MainForm&) -> std::string { return "text \"\""; }},
    {4, 2,
     [](std::mt19937& random, form::MainForm& form) -> std::string {
         // Past both ends as well as inside the text.
         const auto size = static_cast<int>(form.notepad().text().size());
         std::uniform_int_distribution<int> offset(-3, size + 3);
         return "caret " + std::to_string(offset(random));
     }},
    {1, 1, [](std::mt19937&, form::MainForm&) -> std::string { return "focus memo"; }},
    // The track bar left where it is, and pushed past its end: both stay at 20.
    {1, 1,
     [](std::mt19937& random, form::MainForm&) -> std::string {
         return std::uniform_int_distribution<int>(0, 1)(random) == 0 ? "speed 20" : "speed 99";
     }},
}};

// Steps the scan on the virtual clock until it stands on `position`.
void stepUntil(SoakDriver& driver, int position) {
    for (int steps = 0; driver.form().keyboard().position != position; ++steps) {
        ASSERT_LT(steps, 3 * scan::kScanCount) << "the scan never reached " << position
                                               << driver.recent();
        ASSERT_TRUE(driver.form().timers().timer1.enabled()) << driver.recent();
        driver.waitUntil(driver.form().timers().timer1.dueAt());
    }
}

// Chooses one entry with the switch alone: its row selector, then the entry.
void chooseThroughScan(SoakDriver& driver, int position) {
    const auto& rows = scan::rows();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const scan::RowInfo& r) {
        return position > r.rowStart && position < r.endBlank;
    });
    ASSERT_NE(row, rows.end()) << position;
    ASSERT_NO_FATAL_FAILURE(stepUntil(driver, row->selector));
    driver.run("click");
    ASSERT_NO_FATAL_FAILURE(stepUntil(driver, position));
    driver.run("click");
}

int positionOf(std::string_view lowerEntry) {
    const auto& list = scan::scanList();
    const auto found = std::find_if(list.begin(), list.end(), [&](const scan::ScanEntry& e) {
        return e.lower == lowerEntry;
    });
    return static_cast<int>(found - list.begin());
}

TEST(SoakTest, ADayOfRandomUseAtSpeed20KeepsEveryInvariantAndTheKeyboardStillTypes) {
    SoakDriver driver;
    driver.run("speed " + std::to_string(kSpeed));
    ASSERT_EQ(brokenInvariant(driver.form(), driver.out()), "") << driver.recent();

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> pause(1, kLongestPauseMs);
    std::array<int, kActions.size()> scanningWeights{};
    std::array<int, kActions.size()> browsingWeights{};
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        scanningWeights[i] = kActions[i].weightScanning;
        browsingWeights[i] = kActions[i].weightBrowsing;
    }
    std::discrete_distribution<std::size_t> whileScanning(scanningWeights.begin(),
                                                          scanningWeights.end());
    std::discrete_distribution<std::size_t> whileBrowsing(browsingWeights.begin(),
                                                          browsingWeights.end());

    long scanSteps = 0;
    long actions = 0;
    while (driver.now() < kDayMs) {
        const std::int64_t actionAt = std::min(kDayMs, driver.now() + pause(random));
        // One wait for each moment a timer fires, so that every event is checked.
        for (auto due = driver.nextFiring(); due && *due <= actionAt; due = driver.nextFiring()) {
            const Timer& scan = driver.form().timers().timer1;
            if (scan.enabled() && scan.dueAt() == *due)
                ++scanSteps;
            driver.waitUntil(*due);
            ASSERT_EQ(brokenInvariant(driver.form(), driver.out()), "") << driver.recent();
        }
        driver.waitUntil(actionAt);
        if (driver.now() >= kDayMs)
            break;

        const bool browsing = driver.form().timers().timer4.enabled();
        const std::size_t kind = browsing ? whileBrowsing(random) : whileScanning(random);
        driver.run(kActions[kind].line(random, driver.form()));
        ++actions;
        ASSERT_EQ(brokenInvariant(driver.form(), driver.out()), "") << driver.recent();
        if (driver.form().notepad().text().size() >= kEraseAtBytes) {
            driver.run("text \"\"");
            ASSERT_EQ(brokenInvariant(driver.form(), driver.out()), "") << driver.recent();
        }
    }
    EXPECT_EQ(driver.now(), kDayMs);
    // Most of the day is spent scanning: 172,800 steps if it never stopped.
    EXPECT_GT(scanSteps, 120000) << "browsing held the scan too long";
    EXPECT_GT(actions, 50000);

    // Still alive: "ok" typed with the switch alone, from whatever state the day left.
    if (driver.form().timers().timer4.enabled())
        driver.run("press 59");
    driver.run("caret " + std::to_string(driver.form().notepad().text().size()));
    if (driver.form().keyboard().caseMode == scan::CaseMode::Upper) {
        ASSERT_NO_FATAL_FAILURE(chooseThroughScan(driver, positionOf("maj/min")));
    }
    // A pending dead key would turn the "o" into "ô", or hold back the "k": an "e" uses
    // one up. Both can be pending, the circumflex armed in small letters and the
    // diaeresis in capitals.
    for (int deadKeys = 0; deadKeys < 2; ++deadKeys) {
        const scan::KeyboardState& keys = driver.form().keyboard();
        if (!keys.circumflexPending && !keys.diaeresisPending)
            break;
        ASSERT_NO_FATAL_FAILURE(chooseThroughScan(driver, positionOf("e")));
    }
    ASSERT_NO_FATAL_FAILURE(chooseThroughScan(driver, positionOf("o")));
    ASSERT_NO_FATAL_FAILURE(chooseThroughScan(driver, positionOf("k")));
    const std::string& text = driver.form().notepad().text();
    ASSERT_GE(text.size(), 2u) << driver.recent();
    EXPECT_EQ(text.substr(text.size() - 2), "ok") << driver.recent();
    EXPECT_EQ(brokenInvariant(driver.form(), driver.out()), "") << driver.recent();
}

} // namespace
} // namespace letrano::replay
