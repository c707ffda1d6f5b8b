// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader reads it through Qt's accessibility interfaces: the names
// and roles of its controls and keys, the scan's highlight as the reader's focus, and the
// keys the mask hides. The bus itself is tested by accessibility_test.sh.

#include "app/window/MainWindow.h"

#include "tests/app/HandMovedTime.h"
#include "tests/app/OffscreenApplication.h"
#include "tests/app/WindowClicks.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace letrano::app {
namespace {

QAccessibleInterface* readerView(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

std::string nameOf(QObject* object) {
    return readerView(object)->text(QAccessible::Name).toStdString();
}

// The real window on a time that only the test moves; the scan steps by hand.
class ScreenReaderTest : public ::testing::Test {
protected:
    ScreenReaderTest() : window(testApplication(), QStringLiteral(LETRANO_RESOURCES), &time) {
        window.show();
        window.activateWindow();
    }

    const scan::KeyboardState& keyboard() { return window.form().keyboard(); }
    KeyButton* key(int number) {
        return number == scan::kReadButton
                   ? window.keyboardPanel()->findChild<KeyButton*>(QStringLiteral("SpeedButton69"))
                   : window.keyboardPanel()->key(number);
    }
    void step() { window.run([this] { window.form().Timer1Timer(); }); }
    void stepTo(int position) {
        for (int i = 0; i < 2 * scan::kScanCount && keyboard().position != position; ++i)
            step();
        ASSERT_EQ(keyboard().position, position);
    }
    // A switch press: a click in the rest zone.
    void press() { clickAt(window.restZone(), QPoint(70, 60)); }
    void choose(int rowSelector, int position) {
        stepTo(rowSelector);
        press();
        stepTo(position);
        press();
    }
    // The keys whose reader's state is focused.
    std::vector<int> focusedKeys() {
        std::vector<int> focused;
        for (int number = 1; number <= scan::kButtonCount; ++number) {
            if (readerView(key(number))->state().focused)
                focused.push_back(number);
        }
        return focused;
    }

    FakeTime time;
    MainWindow window;
};

struct KeyName {
    int button;
    const char* name; // UTF-8
};

TEST_F(ScreenReaderTest, KeysArePushButtonsNamedByWhatTheyTypeOrDo) {
    const KeyName lower[] = {
        {1, "a"},         {2, "z"},          {11, "accent circonflexe"}, {12, "dollar"},
        {23, "ù"},        {24, "astérisque"}, {32, "virgule"},           {36, "exposant deux"},
        {37, "et commercial"}, {38, "é"},     {45, "ç"},                 {49, "effacer"},
        {50, "retour"},   {51, "majuscules minuscules"}, {52, "espace"}, {53, "verrou"},
        {54, "ligne 1"},  {57, "ligne 4"},   {58, "ligne 5"},            {59, "parcours"},
        {scan::kReadButton, "lire"},
    };
    for (const KeyName& k : lower) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(readerView(key(k.button))->role(), QAccessible::Button);
        EXPECT_EQ(nameOf(key(k.button)), k.name);
    }

    // "verrou": the captions and the names change case together.
    choose(63, 57);
    ASSERT_EQ(keyboard().caseMode, scan::CaseMode::Upper);
    const KeyName upper[] = {
        {1, "A"}, {23, "pour cent"}, {32, "point d'interrogation"}, {33, "point"},
        {37, "1"}, {38, "2"}, {11, "tréma"}, {49, "effacer"}, {54, "ligne 1"},
    };
    for (const KeyName& k : upper) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(nameOf(key(k.button)), k.name);
    }
}

// On the frequency keyboard every key is named after its new caption: a letter as
// itself, never a sign alone.
TEST_F(ScreenReaderTest, NamesFollowTheLayout) {
    window.mainMenu()->item("Clavierparfrquence1")->trigger();
    int letters = 0;
    for (int number = 1; number <= scan::kCharacterKeyCount; ++number) {
        const QString caption = key(number)->caption();
        const QString name = readerView(key(number))->text(QAccessible::Name);
        SCOPED_TRACE(caption.toStdString());
        if (caption.size() == 1 && caption[0].isLetter()) {
            EXPECT_EQ(name, caption);
            ++letters;
        } else {
            EXPECT_TRUE(name.size() > 1 || name[0].isDigit()) << name.toStdString();
        }
    }
    EXPECT_GT(letters, 25);
    EXPECT_NE(nameOf(key(1)), "a");
}

TEST_F(ScreenReaderTest, ControlsHaveFrenchNames) {
    struct Control {
        QWidget* widget;
        const char* name;
        QAccessible::Role role; // NoRole: whatever Qt gives a bare surface
    };
    const Control controls[] = {
        {window.lowerBox(), "Élément balayé, minuscules", QAccessible::EditableText},
        {window.upperBox(), "Élément balayé, majuscules", QAccessible::EditableText},
        {window.restZone(), "Zone de repos", QAccessible::NoRole},
        {window.speedBar(), "Balayage", QAccessible::Slider},
        {window.notepad(), "Texte", QAccessible::EditableText},
        {window.toolBar()->button(0), "Ouvrir", QAccessible::Button},
        {window.toolBar()->button(1), "Enregistrer", QAccessible::Button},
        {window.toolBar()->button(2), "Imprimer", QAccessible::Button},
        {window.toolBar()->button(3), "Aide", QAccessible::Button},
        // On Linux a reader lands on an editable box's line edit.
        {window.toolBar()->fontBox()->lineEdit(), "Police du texte", QAccessible::EditableText},
        {window.toolBar()->sizeBox()->lineEdit(), "Taille", QAccessible::EditableText},
        {window.keyboardFontBox()->lineEdit(), "Police du clavier", QAccessible::EditableText},
        {window.keyboardPanel(), "Clavier", QAccessible::NoRole},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        EXPECT_EQ(nameOf(control.widget), control.name);
        if (control.role != QAccessible::NoRole) {
            EXPECT_EQ(readerView(control.widget)->role(), control.role);
        }
    }
    EXPECT_EQ(readerView(window.restZone())->text(QAccessible::Description).toStdString(),
              window.form().restZoneCaption());

    // The labels beside the speed bar and the keyboard's font box name them as well.
    for (QWidget* labelled : {static_cast<QWidget*>(window.speedBar()),
                              static_cast<QWidget*>(window.keyboardFontBox())}) {
        const auto labels = readerView(labelled)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name),
                  labelled == window.speedBar() ? QStringLiteral("Balayage")
                                                : QStringLiteral("Police du clavier"));
    }
}

// The key shown down is the reader's focus, and only that key, while the keyboard focus
// stays in the notepad. (Qt sends the events only to a screen reader that listens:
// accessibility_test.sh watches them on the bus.)
TEST_F(ScreenReaderTest, TheHighlightIsTheReadersFocusWithoutTheKeyboardFocus) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.notepad()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), window.notepad());
    step(); // the rest blank
    EXPECT_TRUE(focusedKeys().empty());
    // The idle cycle: the row selectors, then the rest blank, which keeps the last one.
    for (const int expected : {54, 55, 56, 57, 58, 58, 54}) {
        step();
        ASSERT_EQ(keyboard().downButton, expected);
        EXPECT_EQ(focusedKeys(), std::vector<int>{expected});
        const QAccessible::State state = readerView(key(expected))->state();
        EXPECT_TRUE(state.selected && state.focusable && !state.invisible) << expected;
        EXPECT_EQ(QApplication::focusWidget(), window.notepad());
    }
}

// While the mask is shown, the keys it covers are hidden from the reader: those of every
// row but the one whose selector the scan reached, which shows through.
TEST_F(ScreenReaderTest, KeysUnderTheMaskAreHidden) {
    for (const scan::RowInfo& row : scan::rows()) {
        stepTo(row.selector);
        for (const scan::KeyButtonInfo& info : scan::keyGrid()) {
            const bool inRow = info.position >= row.firstKey && info.position <= row.lastKey;
            EXPECT_EQ(readerView(key(info.button))->state().invisible,
                      scan::maskCovers(info.button) && !inRow)
                << "row " << row.selector << ", SpeedButton" << info.button;
        }
    }

    // Taken away, the mask hides nothing.
    window.mainMenu()->item("CacheClavier1")->trigger();
    ASSERT_FALSE(window.keyboardPanel()->mask()->isVisible());
    for (int number = 1; number <= scan::kButtonCount; ++number)
        EXPECT_FALSE(readerView(key(number))->state().invisible) << number;
}

TEST_F(ScreenReaderTest, TheStripsHighlightIsTheReadersFocusToo) {
    window.mainMenu()->item("Prdictiondemots1")->trigger();
    window.run([this] { window.form().notepad().setText("j"); });
    ASSERT_FALSE(keyboard().strip.empty());
    KeyButton* words = window.wordStrip()->key(scan::kWordsButton);
    stepTo(scan::kWordsSelector);
    EXPECT_EQ(readerView(words)->role(), QAccessible::Button);
    EXPECT_EQ(nameOf(words), "mots");
    EXPECT_TRUE(readerView(words)->state().focused);
    EXPECT_TRUE(focusedKeys().empty());
    step(); // "ligne 1"
    EXPECT_FALSE(readerView(words)->state().focused);
    EXPECT_EQ(focusedKeys(), std::vector<int>{54});
}

// What Qt hands the screen reader's side, caught as a bridge would get it.
struct ToldEvent {
    QObject* object;
    QAccessible::Event type;
    int child;
};
std::vector<ToldEvent> g_told;

void catchEvent(QAccessibleEvent* event) {
    g_told.push_back({event->object(), event->type(), event->child()});
}

// A voice that is always there, answering at once.
class SilentSpeaker final : public Speaker {
public:
    std::optional<std::string> unavailable() const override { return std::nullopt; }
    bool waiting() const override { return false; }
    void say(const std::string&) override {}
    void stop() override {}
    void dropWaiting() override {}
};

// The screen reader as the accessibility bus says it runs, "Balayage auditif", and what
// the scan's highlight then tells the reader at each step.
struct Telling {
    bool reader;
    bool auditoryScanning;
    HighlightTelling expected;
};

void PrintTo(const Telling& telling, std::ostream* out) {
    *out << (telling.reader ? "a reader runs" : "no reader")
         << (telling.auditoryScanning ? ", Balayage auditif" : "");
}

class HighlightTellingTest : public ScreenReaderTest,
                             public ::testing::WithParamInterface<Telling> {
protected:
    HighlightTellingTest() {
        window.form().useSpeaker(speaker);
        window.screenReader().suppose(GetParam().reader);
        if (GetParam().auditoryScanning)
            window.mainMenu()->item("Balayageauditif1")->trigger();
        // Qt's AT-SPI bridge turns on once it has reached the accessibility bus; the
        // offscreen platform has none.
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            (void)QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
        previousHandler = QAccessible::installUpdateHandler(catchEvent);
    }
    ~HighlightTellingTest() override {
        QAccessible::installUpdateHandler(previousHandler);
        g_told.clear();
    }
    void SetUp() override {
        // Offscreen, Qt hands no event on: screen_reader_events runs these on a virtual
        // screen with an accessibility bus.
        if (!QAccessible::isActive())
            GTEST_SKIP() << "Qt's accessibility is off on this platform";
    }

    std::vector<ToldEvent> toldAbout(QObject* object) const {
        std::vector<ToldEvent> found;
        for (const ToldEvent& event : g_told) {
            if (event.object == object)
                found.push_back(event);
        }
        return found;
    }
    int focusEvents() const {
        return static_cast<int>(std::count_if(g_told.begin(), g_told.end(), [](const ToldEvent& e) {
            return e.type == QAccessible::Focus;
        }));
    }
    void stepToButton(int button) {
        for (int i = 0; i < 2 * scan::kScanCount && keyboard().downButton != button; ++i)
            step();
        ASSERT_EQ(keyboard().downButton, button);
    }
    // What the window's notice last told readers; empty while it was never told.
    QString noticeTold() {
        auto* notice = window.findChild<HighlightNotice*>();
        if (notice == nullptr)
            return {};
        EXPECT_EQ(readerView(notice)->role(), QAccessible::Notification);
        return readerView(notice)->text(QAccessible::Name);
    }
    int indexInPanel(int number) {
        return readerView(window.keyboardPanel())->indexOfChild(readerView(key(number)));
    }

    SilentSpeaker speaker;
    QAccessible::UpdateHandler previousHandler = nullptr;
};

TEST_P(HighlightTellingTest, EachStepReachesTheReaderAsTheTellingSays) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.notepad()->setFocus();
    ASSERT_EQ(window.keyboardPanel()->telling(), GetParam().expected);
    QFrame plainFrame;
    QAccessibleInterface* panel = readerView(window.keyboardPanel());
    g_told.clear();
    // "ligne 1" to "ligne 3" of the idle cycle.
    for (const int expected : {54, 55, 56}) {
        stepToButton(expected);
        SCOPED_TRACE(expected);
        const QAccessible::State state = readerView(key(expected))->state();
        EXPECT_TRUE(state.selected);
        EXPECT_EQ(state.focused, GetParam().expected == HighlightTelling::AsFocus);
        EXPECT_EQ(QApplication::focusWidget(), window.notepad());
        EXPECT_TRUE(readerView(window.notepad())->state().focused);
        const std::vector<ToldEvent> keyEvents = toldAbout(key(expected));
        const std::vector<ToldEvent> panelEvents = toldAbout(window.keyboardPanel());
        switch (GetParam().expected) {
        case HighlightTelling::AsFocus:
            // As before: the key, as the focus; the panel reads as Qt reads any frame.
            ASSERT_EQ(keyEvents.size(), 1u);
            EXPECT_EQ(keyEvents[0].type, QAccessible::Focus);
            EXPECT_TRUE(panelEvents.empty());
            EXPECT_EQ(panel->role(), readerView(&plainFrame)->role());
            EXPECT_FALSE(panel->state().focused);
            EXPECT_EQ(noticeTold(), QString());
            break;
        case HighlightTelling::AsActiveChild:
            // The key is selected and the panel says it is its active child, without the
            // focus; the window's notice, which readers say as it shows, names it.
            ASSERT_EQ(keyEvents.size(), 1u);
            EXPECT_EQ(keyEvents[0].type, QAccessible::SelectionAdd);
            ASSERT_EQ(panelEvents.size(), 1u);
            EXPECT_EQ(panelEvents[0].type, QAccessible::ActiveDescendantChanged);
            EXPECT_EQ(panelEvents[0].child, indexInPanel(expected));
            EXPECT_EQ(focusEvents(), 0);
            EXPECT_EQ(panel->role(), QAccessible::List);
            EXPECT_FALSE(panel->state().focused);
            EXPECT_EQ(noticeTold(), readerView(key(expected))->text(QAccessible::Name));
            break;
        case HighlightTelling::Untold:
            EXPECT_TRUE(keyEvents.empty());
            EXPECT_TRUE(panelEvents.empty());
            EXPECT_EQ(focusEvents(), 0);
            EXPECT_EQ(noticeTold(), QString());
            break;
        }
        g_told.clear();
    }
}

// Once the notepad has the focus, the presses that enter a row and type a key move no
// accessible focus, whatever the reader hears of the steps.
TEST_P(HighlightTellingTest, APressMovesNoFocus) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.notepad()->setFocus();
    g_told.clear();
    choose(scan::rows()[0].selector, 2);
    ASSERT_EQ(window.form().notepad().text(), "z");
    EXPECT_EQ(QApplication::focusWidget(), window.notepad());
    // Told as the focus, each highlighted key takes it, as before.
    if (GetParam().expected != HighlightTelling::AsFocus) {
        EXPECT_EQ(focusEvents(), 0);
    }
}

// The strips tell their highlight as the panel does.
TEST_P(HighlightTellingTest, TheStripsTellTheirHighlightAsThePanelDoes) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.mainMenu()->item("Prdictiondemots1")->trigger();
    window.run([this] { window.form().notepad().setText("j"); });
    ASSERT_FALSE(keyboard().strip.empty());
    g_told.clear();
    stepTo(scan::kWordsSelector);
    KeyButton* words = window.wordStrip()->key(scan::kWordsButton);
    EXPECT_EQ(window.wordStrip()->telling(), GetParam().expected);
    EXPECT_EQ(readerView(words)->state().focused,
              GetParam().expected == HighlightTelling::AsFocus);
    const std::vector<ToldEvent> stripEvents = toldAbout(window.wordStrip());
    if (GetParam().expected == HighlightTelling::AsActiveChild) {
        ASSERT_EQ(stripEvents.size(), 1u);
        EXPECT_EQ(stripEvents[0].type, QAccessible::ActiveDescendantChanged);
        EXPECT_EQ(stripEvents[0].child,
                  readerView(window.wordStrip())->indexOfChild(readerView(words)));
        EXPECT_EQ(noticeTold(), readerView(words)->text(QAccessible::Name));
    } else {
        EXPECT_TRUE(stripEvents.empty());
        EXPECT_EQ(noticeTold(), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReaderAndVoice, HighlightTellingTest,
    ::testing::Values(Telling{false, false, HighlightTelling::AsFocus},
                      Telling{false, true, HighlightTelling::AsFocus},
                      Telling{true, false, HighlightTelling::AsActiveChild},
                      Telling{true, true, HighlightTelling::Untold}),
    [](const ::testing::TestParamInfo<Telling>& info) {
        return std::string(info.param.reader ? "Reader" : "NoReader") +
               (info.param.auditoryScanning ? "AndVoice" : "Alone");
    });

} // namespace
} // namespace letrano::app
