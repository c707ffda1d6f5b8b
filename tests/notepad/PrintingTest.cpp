// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Failure.h"
#include "notepad/Printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrano::notepad {
namespace {

// A printer that records what it is asked and can fail at any step.
class FakePrinter : public Printer {
public:
    Orientation orientation() override {
        step("orientation");
        return current;
    }
    // The step is recorded first, so a failing change throws before current is touched.
    void setOrientation(Orientation o) override {
        step(o == Orientation::Portrait ? "portrait" : "landscape");
        current = o;
    }
    void beginDoc() override { step("begin"); }
    void setFont(int points, const std::string& name) override {
        step("font " + name + " " + std::to_string(points));
    }
    void textOut(int x, int y, std::string_view text) override {
        step(std::to_string(x) + "," + std::to_string(y) + " " + std::string(text));
    }
    void endDoc() override { step("end"); }
    // Recorded directly rather than through step(), so an abort cannot be made to fail and shows
    // up in calls whatever failAt holds.
    void abort() override { calls.push_back("abort"); }

    // Throws before recording, so the call that fails is absent from calls. failAt is matched as a
    // prefix: "300,394" stops the call "300,394 cd". An empty string is a prefix of every call,
    // hence the second condition.
    void step(const std::string& call) {
        if (call.rfind(failAt, 0) == 0 && !failAt.empty())
            throw Failure("panne " + failAt);
        calls.push_back(call);
    }

    // Starts as landscape, so both the switch to portrait and the way back are visible in the
    // recorded calls.
    Orientation current = Orientation::Landscape;
    std::string failAt;
    std::vector<std::string> calls;
};

TEST(PrintingTest, OnePortraitPageThenTheOrientationComesBack) {
    Notepad memo;
    memo.setText("ab\r\ncd\r\n");
    FakePrinter printer;
    printNotepad(memo, FontChoice{"Arial", 14, true, true}, printer);
    // The line break at the end of the text adds no third textOut, and the second line lies 94
    // units below the first.
    const std::vector<std::string> expected = {
        "orientation", "portrait", "begin", "font Arial 14", "300,300 ab", "300,394 cd", "end",
        "landscape"};
    EXPECT_EQ(printer.calls, expected);
}

TEST(PrintingTest, FailureCancelsTheJobAndStillRestoresTheOrientation) {
    struct Case {
        const char* failAt;
        std::vector<std::string> calls;
    };
    // An abort is expected only once beginDoc has succeeded, and a failing endDoc still needs one.
    // If orientation() itself fails there is no known value to restore, so no call is recorded at
    // all.
    const std::vector<Case> cases = {
        {"begin", {"orientation", "portrait", "landscape"}},
        {"300,394", {"orientation", "portrait", "begin", "font Arial 12", "300,300 ab", "abort",
                     "landscape"}},
        {"end", {"orientation", "portrait", "begin", "font Arial 12", "300,300 ab", "300,394 cd",
                 "abort", "landscape"}},
        {"orientation", {}},
    };
    for (const Case& c : cases) {
        Notepad memo;
        memo.setText("ab\r\ncd");
        FakePrinter printer;
        printer.failAt = c.failAt;
        EXPECT_THROW(printNotepad(memo, FontChoice{"Arial", 12}, printer), Failure) << c.failAt;
        EXPECT_EQ(printer.calls, c.calls) << c.failAt;
        EXPECT_EQ(memo.text(), "ab\r\ncd");
    }
}

} // namespace
} // namespace letrano::notepad
