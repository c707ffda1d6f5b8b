// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard panel repaints only what a scan step changes; what reaches the screen
// must still be what a full paint would draw.
#include "app/widgets/KeyBevel.h"
#include "app/widgets/KeyButton.h"
#include "app/widgets/MaskImage.h"
#include "app/widgets/ScanBox.h"
#include "tests/app/ScanBoxInk.h"

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QAccessible>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <qdrawutil.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace letrano::app {
namespace {

// Where two pictures first differ, for the failure's message; empty when they do not.
std::string difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("at %1,%2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name())
                    .toStdString();
        }
    }
    return {};
}

// ---- The keys' bevel is Qt's own Windows button, drawn more cheaply ----

struct BevelCase {
    int width;
    int height;
    bool sunken;
};

class KeyBevelTest : public ::testing::TestWithParam<BevelCase> {};

QImage drawn(const BevelCase& bevel, const QPalette& palette, bool ours) {
    // Drawn inside a margin on a colour neither draws, so a pixel too many shows.
    QImage image(bevel.width + 4, bevel.height + 4, QImage::Format_RGB32);
    image.fill(QColor(12, 200, 34));
    QPainter painter(&image);
    const QRect rect(2, 2, bevel.width, bevel.height);
    if (ours)
        drawKeyBevel(painter, rect, palette, bevel.sunken);
    else
        qDrawWinButton(&painter, rect, palette, bevel.sunken, nullptr);
    return image;
}

TEST_P(KeyBevelTest, DrawsWhatQtDraws) {
    QPalette panel;
    panel.setColor(QPalette::Button, QColor(191, 205, 219));
    panel.setColor(QPalette::Light, QColor(250, 250, 240));
    panel.setColor(QPalette::Dark, QColor(100, 110, 120));
    panel.setColor(QPalette::Shadow, QColor(10, 20, 30));
    for (const QPalette& palette : {QPalette(), panel}) {
        EXPECT_EQ(difference(drawn(GetParam(), palette, true), drawn(GetParam(), palette, false)),
                  "");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeyBevelTest,
                         ::testing::Values(BevelCase{41, 41, false}, BevelCase{41, 41, true},
                                           BevelCase{81, 22, false}, BevelCase{81, 22, true},
                                           BevelCase{5, 5, true}, BevelCase{4, 9, false},
                                           BevelCase{1, 7, false}));

// ---- A new mask picture shows whole, though only its changes are repainted ----

constexpr int kWidth = 120;
constexpr int kHeight = 60;
constexpr std::uint32_t kHole = 0x00008080;

// Grey over everything but one band of rows, where the keys show through.
std::shared_ptr<const scan::Bitmap> picture(int holeTop, std::uint32_t grey) {
    auto bitmap = std::make_shared<scan::Bitmap>();
    bitmap->width = kWidth;
    bitmap->height = kHeight;
    bitmap->transparentColour = kHole;
    bitmap->pixels.assign(kWidth * kHeight, grey);
    for (int y = holeTop; y < holeTop + 15; ++y) {
        for (int x = 10; x < 110; ++x)
            bitmap->pixels[static_cast<std::size_t>(y * kWidth + x)] = kHole;
    }
    return bitmap;
}

// Keys in four rows on the panel's colour, the mask over them and a selector key left
// of each row, as the panel stacks them.
class Panel {
public:
    static constexpr int kMaskLeft = 30;

    Panel() {
        const QColor face(191, 205, 219);
        m_window.setFixedSize(kMaskLeft + kWidth, kHeight);
        m_window.setAutoFillBackground(true);
        QPalette colours = m_window.palette();
        colours.setColor(QPalette::Window, face);
        m_window.setPalette(colours);
        for (int key = 0; key < 20; ++key) {
            auto* button = new KeyButton(key + 1, &m_window);
            m_keys.push_back(button);
            button->keepDrawingOn(face);
            button->setCaption(QString(QChar(u'a' + key)));
            if (key < 16)
                button->setGeometry(kMaskLeft + 12 + (key % 4) * 25, (key / 4) * 15, 24, 15);
            else
                button->setGeometry(2, (key - 16) * 15, 24, 15);
        }
        m_mask = new MaskImage(&m_window);
        m_mask->setGeometry(kMaskLeft, 0, kWidth, kHeight);
    }

    MaskImage& mask() { return *m_mask; }
    void setMaskHeight(int height) { m_mask->setGeometry(kMaskLeft, 0, kWidth, height); }
    // Keys 0 to 3 make the first row, 4 to 7 the second, and so on; 16 to 19 are the
    // rows' selectors.
    KeyButton& key(std::size_t index) { return *m_keys.at(index); }

    void show() {
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        settle();
    }

    static void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // What the window's backing store holds: what was painted, step after step.
    QImage onScreen() {
        return m_window.screen()
            ->grabWindow(m_window.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

private:
    QWidget m_window;
    std::vector<KeyButton*> m_keys;
    MaskImage* m_mask = nullptr;
};

struct PictureChange {
    std::string name;
    std::shared_ptr<const scan::Bitmap> first;
    std::shared_ptr<const scan::Bitmap> then;
    bool hiddenBetween;
};

class MaskRepaintTest : public ::testing::TestWithParam<PictureChange> {};

TEST_P(MaskRepaintTest, ShowsWhatAFreshPanelShows) {
    const PictureChange& change = GetParam();
    Panel stepped;
    stepped.mask().setPicture(change.first);
    stepped.show();
    if (change.hiddenBetween) {
        stepped.mask().setVisible(false);
        Panel::settle();
    }
    stepped.mask().setPicture(change.then);
    stepped.mask().setVisible(true);
    Panel::settle();

    Panel fresh;
    fresh.mask().setPicture(change.then);
    fresh.show();
    EXPECT_EQ(difference(stepped.onScreen(), fresh.onScreen()), "");
}

const auto kGrey = 0xffc0c0c0U;
const auto kBlue = 0xff2040a0U;

INSTANTIATE_TEST_SUITE_P(
    Pictures, MaskRepaintTest,
    ::testing::Values(PictureChange{"AnotherRowUncovered", picture(0, kGrey), picture(30, kGrey),
                                    false},
                      PictureChange{"SameHolesAnotherColour", picture(15, kGrey),
                                    picture(15, kBlue), false},
                      PictureChange{"AnotherRowAnotherColour", picture(0, kGrey),
                                    picture(45, kBlue), false},
                      PictureChange{"BackToTheFirst", picture(30, kGrey), picture(0, kGrey), false},
                      PictureChange{"NoPictureThen", picture(0, kGrey), nullptr, false},
                      PictureChange{"FromNoPicture", nullptr, picture(15, kBlue), false},
                      PictureChange{"WhileHidden", picture(0, kGrey), picture(30, kBlue), true}),
    [](const auto& info) { return info.param.name; });

TEST(MaskRepaintTest, PicturesComingBackInTurnShowEachTime) {
    // The rows' pictures come back in turn; what was compared once is remembered.
    const auto rows = {picture(0, kGrey), picture(15, kGrey), picture(30, kBlue)};
    Panel stepped;
    stepped.show();
    for (int round = 0; round < 2; ++round) {
        for (const auto& row : rows) {
            stepped.mask().setPicture(row);
            Panel::settle();
            Panel fresh;
            fresh.mask().setPicture(row);
            fresh.show();
            EXPECT_EQ(difference(stepped.onScreen(), fresh.onScreen()), "") << "round " << round;
        }
    }
}

// A picture taller than the mask shows only as far as the mask goes: the keys below
// it show whole, as under a picture cut to the mask's size.
TEST(MaskRepaintTest, APictureLargerThanTheMaskIsCutToIt) {
    constexpr int kMaskHeight = 45;
    auto cut = std::make_shared<scan::Bitmap>(*picture(15, kGrey));
    cut->height = kMaskHeight;
    cut->pixels.resize(static_cast<std::size_t>(kWidth * kMaskHeight));
    Panel whole;
    whole.setMaskHeight(kMaskHeight);
    whole.show();
    whole.mask().setPicture(picture(15, kGrey));
    Panel fitting;
    fitting.setMaskHeight(kMaskHeight);
    fitting.show();
    fitting.mask().setPicture(cut);
    Panel::settle();
    EXPECT_EQ(difference(whole.onScreen(), fitting.onScreen()), "");
}

// Keys change while the mask lies over them: those under its holes show the change at
// once, the others as the mask uncovers them.
TEST(MaskRepaintTest, KeysChangedUnderTheMaskShowAsOnAFreshPanel) {
    const std::vector<std::function<void(Panel&)>> steps = {
        [](Panel& panel) { panel.key(5).setDown(true); },
        [](Panel& panel) { panel.key(17).setDown(true); },
        [](Panel& panel) { panel.key(0).setCaption(QStringLiteral("z")); },
        [](Panel& panel) { panel.key(17).setDown(false); },
        [](Panel& panel) { panel.key(5).setDown(false); },
        [](Panel& panel) { panel.key(6).setTextColour(kHighlightedKeyTextColour); },
        [](Panel& panel) { panel.mask().setPicture(picture(0, kBlue)); },
        [](Panel& panel) { panel.key(1).setDown(true); },
        [](Panel& panel) { panel.mask().setVisible(false); },
        [](Panel& panel) { panel.key(9).setCaption(QStringLiteral("y")); },
        [](Panel& panel) { panel.mask().setVisible(true); },
    };
    Panel stepped;
    stepped.mask().setPicture(picture(15, kGrey));
    stepped.show();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i](stepped);
        Panel::settle();
        Panel fresh;
        fresh.mask().setPicture(picture(15, kGrey));
        for (std::size_t j = 0; j <= i; ++j)
            steps[j](fresh);
        fresh.show();
        EXPECT_EQ(difference(stepped.onScreen(), fresh.onScreen()), "") << "after step " << i;
    }
}

// ---- A key that keeps its drawing shows what a key drawn each time shows ----

TEST(KeptKeyDrawingTest, ShowsWhatAKeyDrawnEachTimeShows) {
    const QColor face(191, 205, 219);
    QWidget window;
    window.setFixedSize(80, 40);
    window.setAutoFillBackground(true);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, face);
    window.setPalette(colours);
    QFont keyboardFont(QStringLiteral("Courier New"));
    keyboardFont.setPixelSize(19);
    keyboardFont.setBold(true);
    window.setFont(keyboardFont);
    KeyButton drawnEachTime(1, &window);
    KeyButton kept(2, &window);
    kept.keepDrawingOn(face);
    drawnEachTime.setGeometry(0, 0, 33, 33);
    kept.setGeometry(40, 0, 33, 33);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // A strip of four states in four colours, for a picture key.
    QPixmap strip(40, 10);
    {
        QPainter painter(&strip);
        const QColor states[] = {Qt::red, Qt::green, Qt::blue, Qt::black};
        for (int state = 0; state < 4; ++state)
            painter.fillRect(state * 10, 0, 10, 10, states[state]);
    }
    const std::vector<std::function<void(KeyButton&)>> changes = {
        [](KeyButton& key) { key.setCaption(QStringLiteral("a")); },
        [](KeyButton& key) { key.setDown(true); },
        [](KeyButton& key) { key.setTextColour(kHighlightedKeyTextColour); },
        [](KeyButton& key) { key.setDown(false); },
        [](KeyButton& key) { key.setDown(true); },
        [](KeyButton& key) { key.setDown(false); },
        [](KeyButton& key) { QTest::mousePress(&key, Qt::LeftButton); },
        [](KeyButton& key) { QTest::mouseRelease(&key, Qt::LeftButton); },
        [](KeyButton& key) { key.setCaption(QStringLiteral("&&")); },
        [](KeyButton& key) {
            QFont smaller = key.font();
            smaller.setPixelSize(15);
            key.setFont(smaller);
        },
        [](KeyButton& key) { key.update(); },
        [&strip](KeyButton& key) { key.setPicture(strip, -1); },
        [](KeyButton& key) { key.setDown(true); },
        [](KeyButton& key) { key.setDown(false); },
        [](KeyButton& key) { QTest::mousePress(&key, Qt::LeftButton); },
        [](KeyButton& key) { QTest::mouseRelease(&key, Qt::LeftButton); },
        [](KeyButton& key) { key.setDown(true); },
        [&strip](KeyButton& key) { key.setPicture(strip.copy(10, 0, 30, 10), 2); },
        [](KeyButton& key) { key.setDown(false); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i](drawnEachTime);
        changes[i](kept);
        Panel::settle();
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
        EXPECT_EQ(difference(screen.copy(40, 0, 33, 33), screen.copy(0, 0, 33, 33)), "")
            << "after change " << i;
    }
}

// ---- The scan box looks like the read-only line edit it was ----

struct BoxCase {
    QString text;
    bool focused;
};

class ScanBoxLookTest : public ::testing::TestWithParam<BoxCase> {};

// The box alone in a window, focused or not, as the window shows it.
QImage shownAlone(QWidget& box, bool focused) {
    QWidget window;
    window.setFixedSize(80, 30);
    box.setParent(&window);
    box.setGeometry(8, 4, 65, 21);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (focused) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        box.setFocus();
        EXPECT_TRUE(box.hasFocus());
    }
    Panel::settle();
    // As the screen shows it: the window's background under the frame's corners too.
    const QImage image = window.screen()
                             ->grabWindow(window.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(box.geometry());
    box.setParent(nullptr);
    return image;
}

QImage lineEditShowing(const ScanBox& box, const QString& text, bool focused) {
    QLineEdit edit;
    edit.setReadOnly(true);
    edit.setPalette(box.palette());
    edit.setFont(box.font());
    edit.setText(text);
    return shownAlone(edit, focused);
}

TEST_P(ScanBoxLookTest, LooksAsTheLineEditDid) {
    const BoxCase& shown = GetParam();
    ScanBox box(nullptr);
    box.setText(shown.text);
    EXPECT_EQ(difference(shownAlone(box, shown.focused),
                         lineEditShowing(box, shown.text, shown.focused)),
              "");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ScanBoxLookTest,
    ::testing::Values(BoxCase{"", false}, BoxCase{"ligne 1", false}, BoxCase{"ligne 1", true},
                      BoxCase{"maj/min", true}, BoxCase{"\u00e9", false},
                      BoxCase{"parcours", true}, BoxCase{"espace", false},
                      BoxCase{"mmmmm", false}));

class ScanBoxLongEntryTest : public ::testing::TestWithParam<BoxCase> {};

// An entry wider than the box shows whole, in smaller letters, the frame cutting none
// of it; the line edit showed only its end.
TEST_P(ScanBoxLongEntryTest, ShowsTheWholeEntry) {
    const BoxCase& shown = GetParam();
    QWidget window;
    window.setFixedSize(80, 30);
    ScanBox box(&window);
    box.setGeometry(8, 4, 65, 21);
    box.setText(shown.text);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (shown.focused)
        box.setFocus();
    const ScanBoxInk drawn = scanBoxInk(box);
    EXPECT_TRUE(drawn.clearOfTheFrame())
        << "ink " << drawn.ink.left() << ".." << drawn.ink.right() << " inside "
        << drawn.contents.left() << ".." << drawn.contents.right();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ScanBoxLongEntryTest,
    ::testing::Values(BoxCase{"Pouvez-vous", false}, BoxCase{"WWWWWWWWWWWWWW", false},
                      BoxCase{"anticonstitutionnellement", true}, BoxCase{"mmmmmmmm", false},
                      BoxCase{"mmmmmmmmm", true}));

// The box keeps the picture of each entry it drew: an entry shown again, with or
// without the focus, after a change of font or of colours, looks as drawn afresh.
TEST(ScanBoxTest, EntriesShownAgainLookAsTheLineEdit) {
    ScanBox box(nullptr);
    const std::vector<BoxCase> scan = {{"ligne 1", false}, {"ligne 2", false},
                                       {"ligne 1", false}, {"ligne 1", true},
                                       {"ligne 2", false}, {"ligne 1", false}};
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            QFont larger = box.font();
            larger.setPixelSize(14);
            box.setFont(larger);
            QPalette colours = box.palette();
            colours.setColor(QPalette::Text, Qt::blue);
            box.setPalette(colours);
        }
        for (std::size_t i = 0; i < scan.size(); ++i) {
            box.setText(scan[i].text);
            EXPECT_EQ(difference(shownAlone(box, scan[i].focused),
                                 lineEditShowing(box, scan[i].text, scan[i].focused)),
                      "")
                << "round " << round << ", entry " << i;
        }
    }
}

TEST(ScanBoxTest, ScreenReadersReadItsEntryAsReadOnlyText) {
    ScanBox box(nullptr);
    box.setAccessibleName(QStringLiteral("Élément balayé, minuscules"));
    box.setText(QStringLiteral("ligne 2"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_TRUE(face->state().readOnly);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Élément balayé, minuscules"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("ligne 2"));
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 7);
    EXPECT_EQ(text->text(0, -1), QStringLiteral("ligne 2"));
    EXPECT_EQ(text->text(2, 5), QStringLiteral("gne"));
    EXPECT_EQ(text->text(5, 50), QStringLiteral(" 2"));
}

TEST(ScanBoxTest, ArrowKeysPickAnotherEntry) {
    ScanBox box(nullptr);
    std::vector<int> picked;
    QObject::connect(&box, &ScanBox::entryPicked, [&](int step) { picked.push_back(step); });
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_EQ(picked, (std::vector<int>{1, -1}));
}

} // namespace
} // namespace letrano::app
