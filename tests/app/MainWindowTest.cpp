// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MainWindow.h"

#include "settings/ProgramPaths.h"
#include "tests/app/OffscreenApplication.h"
#include "tests/app/WindowClicks.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace letrano::app {
namespace {

// The real window on Qt's offscreen platform. The scan steps run by hand, so the
// story does not depend on the time the test takes.
class MainWindowTest : public ::testing::Test {
protected:
    // The resources folder holds the mask pictures as the program's folder does.
    MainWindowTest() : window(testApplication(), QStringLiteral(LETRANO_RESOURCES)) {
        window.show();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i)
            window.run([this] { window.form().Timer1Timer(); });
    }
    static QPoint centreOfKey(int number) {
        const scan::KeyButtonInfo& key = scan::keyButton(number);
        return {key.left + key.width / 2, key.top + key.height / 2};
    }
    QString shownText() const { return window.notepad()->toPlainText(); }

    MainWindow window;
};

TEST_F(MainWindowTest, PressesInTheRestZoneTypeTheHighlightedKey) {
    // Only the active window gives a widget the focus; the scan box holds it first.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_NE(QApplication::focusWidget(), window.notepad());
    steps(3); // ligne 2
    QTest::mouseClick(window.restZone(), Qt::LeftButton);
    steps(3); // "d"
    QTest::mouseClick(window.restZone(), Qt::LeftButton);
    EXPECT_EQ(window.form().notepad().text(), "d");
    EXPECT_EQ(shownText(), QStringLiteral("d"));
    EXPECT_EQ(QApplication::focusWidget(), window.notepad());
}

// "Le thé" with the switch alone: rows and keys as the scan reaches them, the dead
// key's row, "verrou", "maj/min" and "espace" included.
TEST_F(MainWindowTest, TypesLeTheWithPressesInTheRestZone) {
    struct Choice {
        int stepsToRow, stepsToKey;
    };
    const Choice choices[] = {
        {5, 5}, // ligne 4, "verrou"
        {2, 9}, // ligne 2, "L"
        {4, 3}, // ligne 4, "maj/min"
        {1, 3}, // ligne 1, "e"
        {4, 4}, // ligne 4, "espace"
        {1, 5}, // ligne 1, "t"
        {2, 6}, // ligne 2, "h"
        {5, 3}, // ligne 5, "é"
    };
    for (const Choice& choice : choices) {
        steps(choice.stepsToRow);
        clickAt(window.restZone(), QPoint(70, 60));
        steps(choice.stepsToKey);
        clickAt(window.restZone(), QPoint(70, 60));
    }
    EXPECT_EQ(window.form().notepad().text(), "Le th\xE9");
    EXPECT_EQ(shownText(), QString::fromUtf8("Le thé"));
}

// The panel changes only the keys a step changes: after each step, with the mask shown
// and hidden, through rows and keys, one key is down, the highlighted one, and only the
// key the core draws in fuchsia has its caption so.
TEST_F(MainWindowTest, KeysShowTheKeyboardAfterEveryStep) {
    const auto check = [this](const char* when) {
        const scan::KeyboardState& keyboard = window.form().keyboard();
        for (int number = 1; number <= scan::kButtonCount; ++number) {
            const KeyButton* key = window.keyboardPanel()->key(number);
            EXPECT_EQ(key->isDown(), keyboard.downButton == number) << when << ", key " << number;
            EXPECT_EQ(key->textColour(), number == keyboard.fuchsiaKey ? kHighlightedKeyTextColour
                                                                       : kKeyTextColour)
                << when << ", key " << number;
        }
    };
    for (int round = 0; round < 2; ++round) {
        if (round == 1)
            window.run([this] { window.form().CacheClavier1Click(); }); // the mask hidden
        for (int step = 0; step < 8; ++step) {
            steps(1);
            check("scanning the rows");
        }
        steps(2); // ligne 2
        QTest::mouseClick(window.restZone(), Qt::LeftButton);
        for (int step = 0; step < 14; ++step) {
            steps(1);
            check("in a row");
        }
        QTest::mouseClick(window.restZone(), Qt::LeftButton);
        check("after typing");
    }
}

TEST_F(MainWindowTest, PressOnTheBareSurfaceIsASwitchPressButNotOnALabel) {
    steps(2); // ligne 1
    clickAt(window.surface(), QPoint(400, 570));
    EXPECT_EQ(window.form().keyboard().position, 0);
    window.run([this] { window.form().Timer1Timer(); });
    clickAt(window.surface(), QPoint(10, 195)); // "Police du clavier"
    EXPECT_EQ(window.form().keyboard().position, 1); // still on "a"
    EXPECT_EQ(window.form().notepad().text(), "");
}

TEST_F(MainWindowTest, PressOnACoveredKeyDoesNothingWhileTheMaskIsShown) {
    steps(2);
    clickAt(window.keyboardPanel(), centreOfKey(49));
    EXPECT_EQ(window.form().keyboard().downButton, 54);
    EXPECT_EQ(window.form().notepad().text(), "");
    clickAt(window.keyboardPanel(), centreOfKey(56));
    EXPECT_EQ(window.form().keyboard().downButton, 56);
}

TEST_F(MainWindowTest, PressOnAKeyOnlyShowsItDownAndBrowsingKeyToggles) {
    window.run([this] { window.form().CacheClavier1Click(); }); // the mask is hidden
    steps(2);
    clickAt(window.keyboardPanel(), centreOfKey(49));
    EXPECT_EQ(window.form().keyboard().downButton, 49);
    EXPECT_TRUE(window.keyboardPanel()->key(49)->isDown());
    EXPECT_EQ(window.form().notepad().text(), "");
    QTest::mouseClick(window.keyboardPanel()->key(59), Qt::LeftButton);
    EXPECT_TRUE(window.form().timers().timer4.enabled());
    QTest::mouseClick(window.keyboardPanel()->key(59), Qt::LeftButton);
    EXPECT_FALSE(window.form().timers().timer4.enabled());
}

TEST_F(MainWindowTest, DoubleClickOnTheToolbarRunsOnlyTheGesture) {
    window.run([this] {
        window.form().Activerdoubleclic1Click(); // erasing form
        window.form().notepad().setText("abcd");
    });
    steps(2);
    doubleClickAt(window.toolBar(), QPoint(650, 20));
    EXPECT_EQ(window.form().notepad().text(), "ab");
    EXPECT_EQ(window.form().keyboard().position, 59);
    EXPECT_EQ(shownText(), QStringLiteral("ab"));
}

TEST_F(MainWindowTest, RestZoneTurnsYellowUnderThePointer) {
    EXPECT_FALSE(window.restZone()->isYellow());
    EXPECT_EQ(window.restZone()->caption(), QString());
    QTest::mouseMove(window.restZone(), QPoint(20, 20));
    EXPECT_TRUE(window.restZone()->isYellow());
    EXPECT_EQ(window.restZone()->caption(), QStringLiteral("+"));
    QTest::mouseMove(window.surface(), QPoint(400, 570));
    EXPECT_FALSE(window.restZone()->isYellow());
    EXPECT_EQ(window.restZone()->caption(), QStringLiteral("Placer ici le curseur souris"));
}

TEST_F(MainWindowTest, StartsAsAnUntitledDocumentScanningInSmallLetters) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Letrano - Sans titre"));
    // The outer frame, decorations included, is 800 x 600, centred on the screen.
    const QRect frame = window.frameGeometry();
    const QRect screen = window.screen()->geometry();
    EXPECT_EQ(frame.size(), QSize(800, 600));
    EXPECT_EQ(frame.topLeft() - screen.topLeft(),
              QPoint((screen.width() - 800) / 2, (screen.height() - 600) / 2));
    EXPECT_TRUE(window.lowerBox()->isVisible());
    EXPECT_FALSE(window.upperBox()->isVisible());
    EXPECT_FALSE(window.form().timers().timer4.enabled());
    EXPECT_TRUE(window.form().timers().timer1.enabled());
    steps(2);
    ASSERT_NE(window.form().keyboard().maskPicture, nullptr);
    EXPECT_EQ(window.form().keyboard().maskPicture->width, scan::kMaskArea.width);
}

// Answers the confirmation box that is about to open with the button of that caption.
void answerNextBox(const QString& caption, QString* message) {
    QTimer::singleShot(0, [caption, message] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *message = box->windowTitle() + ": " + box->text();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == caption)
                button->click();
        }
    });
}

TEST_F(MainWindowTest, ClosingAModifiedTextAsksAndAnnulerKeepsTheWindow) {
    window.run([this] { window.form().notepad().setText("texte"); });
    QString asked;
    answerNextBox(QStringLiteral("Annuler"), &asked);
    window.close();
    EXPECT_EQ(asked, QStringLiteral("Confirmation: Enregistrer les modifications dans Sans titre?"));
    EXPECT_TRUE(window.isVisible());
    answerNextBox(QStringLiteral("&Non"), &asked);
    window.close();
    EXPECT_FALSE(window.isVisible());
}

// The About box is one box, shown again each time with the focus on " O.K."; Escape
// leaves it open.
TEST_F(MainWindowTest, AboutBoxOpensTwiceAndOnlyItsButtonClosesIt) {
    for (int round = 0; round < 2; ++round) {
        bool checked = false;
        QTimer::singleShot(0, [this, &checked] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_EQ(box, &window.aboutBox());
            EXPECT_EQ(box->windowTitle(), QStringLiteral("A propos de"));
            EXPECT_EQ(box->focusWidget(), window.aboutBox().okButton());
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_TRUE(box->isVisible());
            window.aboutBox().okButton()->click();
            checked = true;
        });
        window.mainMenu()->item("Apropos1")->trigger();
        EXPECT_TRUE(checked);
        EXPECT_FALSE(window.aboutBox().isVisible());
    }
}

TEST_F(MainWindowTest, OptionsMenuShowsTheTicks) {
    QAction* effacer = window.mainMenu()->item("DoubleCliceffacer1");
    EXPECT_TRUE(effacer->isChecked());
    EXPECT_FALSE(effacer->isEnabled());
    window.mainMenu()->item("Activerdoubleclic1")->trigger();
    EXPECT_TRUE(window.form().options().activerDoubleClic);
    EXPECT_TRUE(effacer->isEnabled());
    effacer->trigger();
    EXPECT_FALSE(window.form().options().doubleClicEffacer);
    EXPECT_FALSE(effacer->isChecked());
}

// The open and save dialogs start in Textes beside the program, or in the program's
// folder while Textes is missing, never in the folder the program was started from.
TEST(MainWindowDialogsTest, FileDialogsStartInTextesOrInTheProgramsFolder) {
    namespace fs = std::filesystem;
    const fs::path program = fs::temp_directory_path() / "letrano-dialog-folder";
    for (const bool withTextes : {true, false}) {
        fs::remove_all(program);
        fs::create_directories(program);
        if (withTextes)
            fs::create_directory(program / "Textes");
        MainWindow window(testApplication(), QString::fromStdString(program.string()));
        window.show();
        for (const char* item : {"Ouvrir1", "Enregistrer1"}) {
            QString shown;
            QTimer::singleShot(0, [&shown] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                shown = dialog->directory().absolutePath();
                dialog->reject();
            });
            window.mainMenu()->item(item)->trigger();
            const fs::path expected = withTextes ? program / "Textes" : program;
            EXPECT_EQ(shown.toStdString(), expected.string()) << item << " " << withTextes;
        }
    }
    fs::remove_all(program);
}

// A copy of an old version left by a save cut short stays where it is, and the title
// says where, until the next document.
TEST(MainWindowOldVersionsTest, AStartThatFindsAnOldVersionKeptSaysSoAndKeepsIt) {
    const QTemporaryDir folder;
    settings::ProgramPaths paths;
    paths.resources = LETRANO_RESOURCES;
    paths.modules = paths.resources;
    paths.dataFolder = folder.path().toStdString();
    paths.settingsFile = paths.dataFolder + "/letrano.INI";
    const std::string copy = paths.dataFolder + "/letrano.ANCIEN-lettre.txt";
    std::ofstream(copy, std::ios::binary) << "ancien texte";

    MainWindow window(testApplication(), paths);
    window.show();
    EXPECT_EQ(window.windowTitle().toStdString(),
              "Letrano - Sans titre - ancienne version de lettre.txt gardée dans " + copy);
    std::ifstream kept(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "ancien texte");
}

} // namespace
} // namespace letrano::app
