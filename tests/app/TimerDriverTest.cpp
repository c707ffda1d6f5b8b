// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MainWindow.h"

#include "tests/app/HandMovedTime.h"
#include "tests/app/OffscreenApplication.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace letrano::app {
namespace {

// The real window and its timer driver, on a time that the test moves. The design
// scan step is 2500 ms: steps come at 2500, 5000, 7500...
class TimerDriverTest : public ::testing::Test {
protected:
    explicit TimerDriverTest(const QString& programFolder = QStringLiteral(LETRANO_RESOURCES))
        : window(testApplication(), programFolder, &time) {
        window.show();
    }

    void wakeAt(std::int64_t ms) { letrano::app::wakeAt(time, window, ms); }
    int position() { return window.form().keyboard().position; }
    const Timer& scan() { return window.form().timers().timer1; }

    FakeTime time;
    MainWindow window;
};

TEST_F(TimerDriverTest, ASpeedChangeCountsFromItsOwnMoment) {
    wakeAt(2500);
    wakeAt(5000);
    wakeAt(7500);
    ASSERT_EQ(position(), 61); // "ligne 2"
    time.setMs(9800);
    window.speedBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QApplication::processEvents(); // the bar's change comes after its move
    ASSERT_EQ(scan().interval(), 500);
    EXPECT_EQ(position(), 61);
    EXPECT_EQ(scan().dueAt(), 10300);
    wakeAt(10299);
    EXPECT_EQ(position(), 61);
    wakeAt(10300);
    EXPECT_EQ(position(), 62);
}

// Browsing starts late after a step and stops later still: each timer counts from
// the press that started it, so the caret's first step leaves the start of the text
// a full browse step after the press, and scanning comes back a full scan step after
// browsing stops.
TEST_F(TimerDriverTest, BrowsingStartsAndStopsAtThePressesMoments) {
    window.run([this] { window.form().notepad().setText("abc"); });
    wakeAt(2500);
    time.setMs(4100);
    QTest::mouseClick(window.keyboardPanel()->key(59), Qt::LeftButton);
    ASSERT_TRUE(window.form().timers().timer4.enabled());
    EXPECT_EQ(window.form().notepad().selStart(), 0);
    wakeAt(5599);
    EXPECT_EQ(window.form().notepad().selStart(), 0);
    wakeAt(5600);
    EXPECT_EQ(window.form().notepad().selStart(), 1);

    time.setMs(6500);
    QTest::mouseClick(window.keyboardPanel()->key(59), Qt::LeftButton);
    ASSERT_TRUE(scan().enabled());
    const int stopped = position();
    EXPECT_EQ(scan().dueAt(), 9000);
    wakeAt(8999);
    EXPECT_EQ(position(), stopped);
    wakeAt(9000);
    EXPECT_NE(position(), stopped);
}

// A press that comes when a step is overdue acts on what that step highlights.
TEST_F(TimerDriverTest, TimersDueBeforeAPressFireFirst) {
    wakeAt(2500); // the blank
    time.setMs(5000);
    QTest::mouseClick(window.restZone(), Qt::LeftButton);
    EXPECT_EQ(window.form().keyboard().phase, "Vrai");
    EXPECT_EQ(position(), 0); // "ligne 1" entered: the blank before its first key
}

// However late the wake-up comes (a busy or sleeping machine), the scan makes one step
// and keeps its rhythm: no burst of steps, no drift.
TEST(TimerDriverLateTest, ALateWakeUpMakesOneStepAndKeepsTheSchedule) {
    struct Case {
        const char* name;
        std::int64_t wake, nextDue;
    };
    const Case cases[] = {
        {"a millisecond late", 5001, 7500},
        {"one step late", 7500, 10000},
        {"three steps and a bit late", 12700, 15000},
    };
    for (const Case& c : cases) {
        FakeTime time;
        MainWindow window(testApplication(), QStringLiteral(LETRANO_RESOURCES), &time);
        window.show();
        wakeAt(time, window, 2500);
        ASSERT_EQ(window.form().keyboard().position, 59) << c.name;
        wakeAt(time, window, c.wake);
        EXPECT_EQ(window.form().keyboard().position, 60) << c.name;
        EXPECT_EQ(window.form().timers().timer1.dueAt(), c.nextDue) << c.name;
    }
}

// Qt's timers count whole milliseconds and never fire early: the wake-up is set for
// the first whole millisecond at or after the step, so that it does not come a
// fraction early, find nothing due and wake again and again until the moment comes.
TEST_F(TimerDriverTest, TheWakeUpComesAtTheStepNotAFractionBefore) {
    struct Case {
        std::int64_t nowUs;
        int wait;
    };
    // At the start the first timer is due at 1000 ms.
    const Case cases[] = {{0, 1000}, {998'600, 2}, {999'000, 1}, {999'400, 1}, {1'000'000, 0}};
    for (const Case& c : cases) {
        time.setUs(c.nowUs);
        window.timers().reschedule();
        EXPECT_EQ(window.timers().wait(), c.wait) << c.nowUs << " us";
    }
}

// A mask picture that cannot be read: the error box of the scan step that loads it.
class TimerDriverUnderABoxTest : public TimerDriverTest {
protected:
    TimerDriverUnderABoxTest() : TimerDriverTest(brokenFolder()) {}
    ~TimerDriverUnderABoxTest() override { std::filesystem::remove_all(folder()); }

    static std::filesystem::path folder() {
        return std::filesystem::temp_directory_path() /
               ("letrano-timer-driver-box-" + std::to_string(::getpid()));
    }
    // The pictures of the resources, but "ligne 1"'s is not a picture.
    static QString brokenFolder() {
        const auto images = folder() / "Images";
        std::filesystem::create_directories(images);
        std::filesystem::copy(std::filesystem::path(LETRANO_RESOURCES) / "Images", images,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        std::ofstream(images / "Cache3.bmp", std::ios::trunc) << "pas une image";
        return QString::fromStdString(folder().string());
    }
};

TEST_F(TimerDriverUnderABoxTest, TheScanGoesOnBehindTheErrorBoxOfAStep) {
    wakeAt(2500);
    bool boxSeen = false;
    // Answers the box once it is open, after time has gone on behind it.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        boxSeen = true;
        EXPECT_TRUE(window.timers().waiting());
        wakeAt(7500);
        EXPECT_EQ(position(), 61);
        box->accept();
    });
    answer.start(0);
    // "ligne 1" comes at 5000 and its picture fails.
    time.setMs(5000);
    window.timers().reschedule();
    for (int turn = 0; turn < 1000 && !boxSeen; ++turn)
        QApplication::processEvents();
    ASSERT_TRUE(boxSeen);
    EXPECT_EQ(position(), 61);
    EXPECT_EQ(scan().dueAt(), 10000);
    EXPECT_TRUE(window.timers().waiting());
}

} // namespace
} // namespace letrano::app
