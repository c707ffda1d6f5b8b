// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MainWindow.h"
#include "app/dialogs/SwitchSettingsDialog.h"

#include "tests/app/HandMovedTime.h"
#include "tests/app/OffscreenApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace letrano::app {
namespace {

// A control of the dialog, found by its accessible name as a screen reader finds it.
template <typename Control> Control* control(const QWidget& dialog, const char* name) {
    for (Control* found : dialog.findChildren<Control*>()) {
        if (found->accessibleName() == QString::fromUtf8(name))
            return found;
    }
    return nullptr;
}

// The dialog's controls, each found by the name a screen reader gives it.
struct DialogControls {
    explicit DialogControls(const QWidget& dialog)
        : keyboardSwitch(control<QCheckBox>(dialog, "Contacteur clavier (Espace et Entrée)")),
          acceptance(control<QSpinBox>(dialog, "Temps d'acceptation")),
          debounce(control<QSpinBox>(dialog, "Anti-rebond")),
          firstItemWait(control<QSpinBox>(dialog, "Attente sur le premier élément")),
          stepScanning(control<QCheckBox>(dialog, "Balayage pas à pas")),
          pauseRounds(control<QSpinBox>(dialog, "Pause après N tours")) {}

    bool found() const {
        return keyboardSwitch && acceptance && debounce && firstItemWait && stepScanning &&
               pauseRounds;
    }
    void set(const scan::SwitchSettings& s) const {
        keyboardSwitch->setChecked(s.keyboardSwitch);
        acceptance->setValue(s.acceptanceMs);
        debounce->setValue(s.debounceMs);
        firstItemWait->setValue(s.firstItemWaitMs);
        stepScanning->setChecked(s.stepScanning);
        pauseRounds->setValue(s.pauseAfterRounds);
    }

    QCheckBox* keyboardSwitch;
    QSpinBox* acceptance;
    QSpinBox* debounce;
    QSpinBox* firstItemWait;
    QCheckBox* stepScanning;
    QSpinBox* pauseRounds;
};

struct DialogCase {
    const char* name;
    scan::SwitchSettings given;
    scan::SwitchSettings taken;
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchSettingsDialogTest : public ::testing::TestWithParam<DialogCase> {};

// Each value goes to its own control and back, whether given to the dialog or set by
// the carer in the controls, and no control lets a value out of its range.
TEST_P(SwitchSettingsDialogTest, GivesBackWhatItsControlsHoldWithinTheRanges) {
    const DialogCase& c = GetParam();
    const SwitchSettingsDialog given(c.given, nullptr);
    EXPECT_EQ(given.settings(), c.taken);

    const SwitchSettingsDialog typed(scan::SwitchSettings{}, nullptr);
    const DialogControls controls(typed);
    ASSERT_TRUE(controls.found());
    controls.set(c.given);
    EXPECT_EQ(typed.settings(), c.taken);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchSettingsDialogTest,
                         ::testing::Values(DialogCase{"defaults", {}, {}},
                                           DialogCase{"each value its own",
                                                      {true, 150, 300, 450, true, 3},
                                                      {true, 150, 300, 450, true, 3}},
                                           DialogCase{"highest",
                                                      {false, 2000, 2000, 2000, false, 10},
                                                      {false, 2000, 2000, 2000, false, 10}},
                                           DialogCase{"above the ranges",
                                                      {true, 2001, 5000, 99999, false, 11},
                                                      {true, 2000, 2000, 2000, false, 10}},
                                           DialogCase{"below the ranges",
                                                      {false, -1, -50, -2000, true, -3},
                                                      {false, 0, 0, 0, true, 0}}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 c = c == ' ' ? '_' : c;
                             return name;
                         });

TEST(SwitchSettingsDialogShownTest, ShowsNoPauseAsJamaisAndTheMillisecondsAsSuch) {
    const SwitchSettingsDialog dialog({false, 250, 0, 0, false, 0}, nullptr);
    const DialogControls controls(dialog);
    ASSERT_TRUE(controls.found());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Réglages du contacteur"));
    EXPECT_EQ(controls.pauseRounds->text(), QStringLiteral("jamais"));
    EXPECT_EQ(controls.acceptance->text(), QStringLiteral("250 ms"));
}

// The real window on a time the test moves: nothing scans unless the test steps it.
class SwitchWindowTest : public ::testing::Test {
protected:
    SwitchWindowTest() : window(testApplication(), QStringLiteral(LETRANO_RESOURCES), &time) {
        window.show();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i)
            window.run([this] { window.form().Timer1Timer(); });
    }
    void use(const scan::SwitchSettings& settings) {
        window.run([&] { window.form().setSwitchSettings(settings); });
    }
    int position() { return window.form().keyboard().position; }
    std::string text() { return window.form().notepad().text(); }
    // The notepad holds the focus of the active window, as after the user clicked in it.
    void focusNotepad() {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.notepad()->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), window.notepad());
    }
    // Runs `inDialog` on the settings dialog the Options item opens.
    void inSettingsDialog(const std::function<void(QDialog&)>& inDialog) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = true;
            inDialog(*dialog);
        });
        window.mainMenu()->item("Rglagesducontacteur1")->trigger();
        EXPECT_TRUE(opened);
    }

    static constexpr int kLigne1 = 60;
    static constexpr int kBeforeRow1 = 0; // where a press on "ligne 1" puts the scan
    FakeTime time;
    MainWindow window;
};

TEST_F(SwitchWindowTest, OptionsItemShowsTheSettingsAndOnlyOkAppliesTheChoice) {
    use({false, 100, 0, 0, false, 2});
    for (const char* button : {"Annuler", "OK"}) {
        scan::SwitchSettings shown;
        inSettingsDialog([&](QDialog& dialog) {
            const DialogControls controls(dialog);
            ASSERT_TRUE(controls.found());
            shown = static_cast<SwitchSettingsDialog&>(dialog).settings();
            controls.keyboardSwitch->setChecked(true);
            controls.debounce->setValue(200);
            for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
                if (b->text() == QString::fromLatin1(button))
                    b->click();
            }
        });
        EXPECT_EQ(shown, (scan::SwitchSettings{false, 100, 0, 0, false, 2})) << button;
    }
    EXPECT_EQ(window.form().switchSettings(), (scan::SwitchSettings{true, 100, 200, 0, false, 2}));
}

struct KeyCase {
    const char* name;
    bool keyboardSwitch;
    Qt::Key key;
    std::string typed; // what the notepad gets
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchKeyTest : public SwitchWindowTest, public ::testing::WithParamInterface<KeyCase> {};

// With the keyboard switch on, Space and Enter pressed in the notepad are the switch's
// press on "ligne 1" and the notepad gets nothing; with it off, they type as ever.
TEST_P(SwitchKeyTest, SpaceAndEnterPressTheSwitchOnlyWhileItIsOn) {
    const KeyCase& c = GetParam();
    use({c.keyboardSwitch, 0, 0, 0, false, 0});
    focusNotepad();
    steps(2);
    ASSERT_EQ(position(), kLigne1);
    QTest::keyClick(window.notepad(), c.key);
    EXPECT_EQ(text(), c.typed);
    EXPECT_EQ(position(), c.keyboardSwitch ? kBeforeRow1 : kLigne1);
}

INSTANTIATE_TEST_SUITE_P(Keys, SwitchKeyTest,
                         ::testing::Values(KeyCase{"SpaceOn", true, Qt::Key_Space, ""},
                                           KeyCase{"ReturnOn", true, Qt::Key_Return, ""},
                                           KeyCase{"KeypadEnterOn", true, Qt::Key_Enter, ""},
                                           KeyCase{"SpaceOff", false, Qt::Key_Space, " "},
                                           KeyCase{"ReturnOff", false, Qt::Key_Return, "\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A held Space repeats: the repeats are eaten and press nothing, only the next press
// types the key the scan has reached.
TEST_F(SwitchWindowTest, AHeldKeysRepeatsAreEatenAndPressNothing) {
    use({true, 0, 0, 0, false, 0});
    focusNotepad();
    steps(2);
    QTest::keyPress(window.notepad(), Qt::Key_Space);
    steps(1); // "a"
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent repeat(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        EXPECT_TRUE(QApplication::sendEvent(window.notepad(), &repeat));
    }
    EXPECT_EQ(text(), "");
    QTest::keyRelease(window.notepad(), Qt::Key_Space);
    QTest::keyClick(window.notepad(), Qt::Key_Space);
    EXPECT_EQ(text(), "a");
}

// A dialog open over the window gets Space as usual: the carer ticks a box with it.
TEST_F(SwitchWindowTest, TheSettingsDialogGetsItsOwnKeysWhileTheSwitchTakesTheWindows) {
    use({true, 0, 0, 0, false, 0});
    steps(2);
    bool ticked = false;
    inSettingsDialog([&](QDialog& dialog) {
        const DialogControls controls(dialog);
        ASSERT_TRUE(controls.found());
        controls.stepScanning->setFocus();
        QTest::keyClick(controls.stepScanning, Qt::Key_Space);
        ticked = controls.stepScanning->isChecked();
        dialog.reject();
    });
    EXPECT_TRUE(ticked);
    EXPECT_EQ(position(), kLigne1);
}

struct LeftCase {
    const char* name;
    int heldMs;
    QPoint releasedAt;
    bool counts;
};

void PrintTo(const LeftCase& c, std::ostream* os) {
    *os << c.name;
}

class LeftButtonTest : public SwitchWindowTest, public ::testing::WithParamInterface<LeftCase> {};

// A press counts once held for the acceptance time, at its release, and only when it
// comes up over the surface it went down on.
TEST_P(LeftButtonTest, PressAndReleaseReachTheSwitchApart) {
    const LeftCase& c = GetParam();
    use({false, 300, 0, 0, false, 0});
    steps(2);
    QTest::mousePress(window.surface(), Qt::LeftButton, {}, QPoint(400, 570));
    time.setMs(c.heldMs);
    QTest::mouseRelease(window.surface(), Qt::LeftButton, {}, c.releasedAt);
    EXPECT_EQ(position(), c.counts ? kBeforeRow1 : kLigne1);
}

INSTANTIATE_TEST_SUITE_P(Presses, LeftButtonTest,
                         ::testing::Values(LeftCase{"HeldLongEnough", 300, QPoint(400, 570), true},
                                           LeftCase{"TooShort", 299, QPoint(400, 570), false},
                                           LeftCase{"TakenOffTheSurface", 300, QPoint(400, 700),
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RightCase {
    const char* name;
    bool stepScanning;
    ClickArea* (*area)(const MainWindow&);
    int steps;
};

// One of the window's surfaces, named by its getter.
template <auto Getter> ClickArea* areaOf(const MainWindow& window) {
    return (window.*Getter)();
}

void PrintTo(const RightCase& c, std::ostream* os) {
    *os << c.name;
}

class RightButtonTest : public SwitchWindowTest, public ::testing::WithParamInterface<RightCase> {};

// In step scanning each right press on a bare surface is a step, the second of a quick
// pair too; the toolbar takes no step, and without step scanning the button does nothing.
TEST_P(RightButtonTest, RightPressesStepTheScanOnlyInStepScanning) {
    const RightCase& c = GetParam();
    steps(2);
    use({false, 0, 0, 0, c.stepScanning, 0});
    ClickArea* area = c.area(window);
    const QPoint bare(2, 2);
    QTest::mouseClick(area, Qt::RightButton, {}, bare);
    QTest::mouseDClick(area, Qt::RightButton, {}, bare);
    QTest::mouseRelease(area, Qt::RightButton, {}, bare);
    EXPECT_EQ(position(), kLigne1 + c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, RightButtonTest,
    ::testing::Values(RightCase{"Surface", true, &areaOf<&MainWindow::surface>, 2},
                      RightCase{"RestZone", true, &areaOf<&MainWindow::restZone>, 2},
                      RightCase{"KeyboardPanel", true, &areaOf<&MainWindow::keyboardPanel>, 2},
                      RightCase{"WordStrip", true, &areaOf<&MainWindow::wordStrip>, 2},
                      RightCase{"Toolbar", true, &areaOf<&MainWindow::toolBar>, 0},
                      RightCase{"NoStepScanning", false, &areaOf<&MainWindow::surface>, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuickPairCase {
    const char* name;
    int debounceMs;
    std::string typed; // what the quick pair on "a" leaves after "abcd"
};

void PrintTo(const QuickPairCase& c, std::ostream* os) {
    *os << c.name;
}

class RestZoneQuickPairTest : public SwitchWindowTest,
                              public ::testing::WithParamInterface<QuickPairCase> {};

// In the rest zone the second press of a quick pair is a press like the first, never
// the double-click's gesture (here erasing): it types the key the scan has reached,
// unless the anti-bounce time holds it off as it would any press that close.
TEST_P(RestZoneQuickPairTest, TheSecondPressOfAQuickPairIsAPress) {
    const QuickPairCase& c = GetParam();
    window.run([this] {
        window.form().Activerdoubleclic1Click();
        window.form().notepad().setText("abcd");
    });
    use({false, 0, c.debounceMs, 0, false, 0});
    steps(2);
    const QPoint rest(70, 60);
    time.setMs(1000);
    QTest::mouseClick(window.restZone(), Qt::LeftButton, {}, rest);
    EXPECT_EQ(position(), kBeforeRow1);
    steps(1); // "a"
    time.setMs(1200);
    QTest::mouseDClick(window.restZone(), Qt::LeftButton, {}, rest);
    QTest::mouseRelease(window.restZone(), Qt::LeftButton, {}, rest);
    EXPECT_EQ(text(), c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, RestZoneQuickPairTest,
    ::testing::Values(QuickPairCase{"TypesTheKey", 0, "abcda"},
                      QuickPairCase{"TypesWithAShortAntiBounce", 200, "abcda"},
                      QuickPairCase{"HeldOffByTheAntiBounce", 201, "abcd"}),
    [](const auto& info) { return std::string(info.param.name); });

// Elsewhere clicks keep their meaning: the quick pair on the bare surface is a press and
// then the gesture, and a lone click on the toolbar's bare surface is nothing.
TEST_F(SwitchWindowTest, TheSurfacesQuickPairIsTheGestureAndTheToolbarsClickNothing) {
    window.run([this] {
        window.form().Activerdoubleclic1Click();
        window.form().notepad().setText("abcd");
    });
    steps(2);
    QTest::mouseClick(window.toolBar(), Qt::LeftButton, {}, QPoint(650, 20));
    EXPECT_EQ(position(), kLigne1);
    const QPoint bare(400, 570);
    QTest::mouseClick(window.surface(), Qt::LeftButton, {}, bare);
    QTest::mouseDClick(window.surface(), Qt::LeftButton, {}, bare);
    QTest::mouseRelease(window.surface(), Qt::LeftButton, {}, bare);
    EXPECT_EQ(text(), "ab");
}

} // namespace
} // namespace letrano::app
