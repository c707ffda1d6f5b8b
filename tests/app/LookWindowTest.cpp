// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Affichage" on the real window: at first every place is as it always was; larger,
// every key grows in proportion without overlapping and the notepad takes the rest;
// the high-contrast schemes reach the screen's pixels.
#include "app/window/MainWindow.h"

#include "app/widgets/Scaled.h"

#include "look/Look.h"
#include "scan/SendKeys.h"
#include "settings/ProgramPaths.h"
#include "tests/app/OffscreenApplication.h"

#include <QAction>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace letrano::app {
namespace {

// The window started with these lines in its settings file, in a folder of its own.
class LookWindowTest : public ::testing::Test {
protected:
    void start(const std::string& lines = "") {
        settings::ProgramPaths paths;
        paths.resources = LETRANO_RESOURCES;
        paths.modules = paths.resources;
        paths.dataFolder = m_folder.path().toStdString();
        paths.settingsFile = paths.dataFolder + "/letrano.INI";
        std::ofstream(paths.settingsFile, std::ios::binary) << "[Form]\r\n" << lines;
        m_window = std::make_unique<MainWindow>(testApplication(), paths);
        m_window->show();
    }
    MainWindow& window() { return *m_window; }
    void choose(const std::string& item) {
        window().mainMenu()->item(item)->trigger();
    }
    KeyButton* key(int number) { return window().keyboardPanel()->key(number); }
    static QRect designPlace(int number) {
        const scan::KeyButtonInfo& info = scan::keyButton(number);
        return {info.left, info.top, info.width, info.height};
    }
    // Every key's place, in the keyboard panel.
    std::vector<QRect> keyPlaces() {
        std::vector<QRect> places;
        for (int number = 1; number <= scan::kButtonCount; ++number)
            places.push_back(key(number)->geometry());
        return places;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(LookWindowTest, AtFirstAndBackAt100EveryPlaceIsAsItWas) {
    start();
    for (int number = 1; number <= scan::kButtonCount; ++number)
        EXPECT_EQ(key(number)->geometry(), designPlace(number)) << "key " << number;
    const QRect panel = window().keyboardPanel()->geometry();
    const QRect notepad = window().notepad()->geometry();
    const QRect rest = window().restZone()->geometry();
    const QRect box = window().lowerBox()->geometry();
    EXPECT_EQ(panel, QRect(160, 56, 625, 241));
    EXPECT_EQ(notepad, QRect(8, 328, 777, 209));
    EXPECT_EQ(key(1)->font().pixelSize(), 19);
    // The menu ticks the one size and the one scheme chosen.
    const auto ticked = [this] {
        std::string names;
        for (const char* item : {"N1001", "N1251", "N2001", "N3001", "Adapterlafentre1",
                                 "Classiques1", "Jaunesurnoir1", "Blancsurnoir1", "Noirsurblanc1"})
            if (window().mainMenu()->item(item)->isChecked())
                names += std::string(item) + " ";
        return names;
    };
    EXPECT_EQ(ticked(), "N1001 Classiques1 ");
    choose("N2001");
    choose("Jaunesurnoir1");
    EXPECT_EQ(ticked(), "N2001 Jaunesurnoir1 ");
    choose("Adapterlafentre1");
    EXPECT_EQ(ticked(), "N2001 Adapterlafentre1 Jaunesurnoir1 ");
    for (const char* item : {"Adapterlafentre1", "N1001", "Classiques1"})
        choose(item);
    EXPECT_EQ(ticked(), "N1001 Classiques1 ");
    EXPECT_EQ(window().keyboardPanel()->geometry(), panel);
    EXPECT_EQ(window().notepad()->geometry(), notepad);
    EXPECT_EQ(window().restZone()->geometry(), rest);
    EXPECT_EQ(window().lowerBox()->geometry(), box);
    for (int number = 1; number <= scan::kButtonCount; ++number)
        EXPECT_EQ(key(number)->geometry(), designPlace(number)) << "key " << number;
    EXPECT_EQ(key(1)->font().pixelSize(), 19);
}

// Whether no two of the places overlap.
bool apart(const std::vector<QRect>& places) {
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j)
            if (places[i].intersects(places[j]))
                return false;
    return true;
}

TEST_F(LookWindowTest, At200EveryKeyIsTwiceAsLargeAndTheNotepadTakesTheRest) {
    start("Echelle=200\r\n");
    window().resize(1600, 1200);
    QCoreApplication::processEvents();
    const QRect panel = window().keyboardPanel()->geometry();
    EXPECT_EQ(panel.size(), QSize(1250, 482));
    for (int number = 1; number <= scan::kButtonCount; ++number) {
        const QRect place = key(number)->geometry();
        const QRect design = designPlace(number);
        EXPECT_EQ(place, QRect(2 * design.x(), 2 * design.y(), 2 * design.width(),
                               2 * design.height()))
            << "key " << number;
        EXPECT_TRUE(QRect(QPoint(0, 0), panel.size()).contains(place)) << "key " << number;
    }
    EXPECT_TRUE(apart(keyPlaces()));
    EXPECT_EQ(key(1)->font().pixelSize(), 38);
    const QRect surface = window().surface()->rect();
    const QRect notepad = window().notepad()->geometry();
    EXPECT_TRUE(surface.contains(panel));
    EXPECT_TRUE(surface.contains(notepad));
    EXPECT_FALSE(notepad.intersects(panel));
    EXPECT_FALSE(notepad.intersects(window().lowerBox()->geometry()));
    EXPECT_FALSE(notepad.intersects(window().restZone()->geometry()));
    // Down to the bottom but for its margin.
    EXPECT_EQ(notepad.bottom(), surface.bottom() - 16);
    EXPECT_GT(notepad.height(), 300);
}

// The keys and the line of writing into other applications grow with the rest: the keys
// keep to their row, clear of the others, and the line stays under the notepad.
TEST_F(LookWindowTest, At200TheKeysAndLineOfSendingGrowWithTheRest) {
    start("Echelle=200\r\nEcrireAilleurs=1\r\n");
    window().resize(1600, 1200);
    QCoreApplication::processEvents();
    std::vector<QRect> places = keyPlaces();
    const auto added = [this](int number) {
        return window().keyboardPanel()->findChild<KeyButton*>(
            QStringLiteral("SpeedButton%1").arg(number));
    };
    for (const int number : {scan::kSendButton, scan::kToButton}) {
        ASSERT_NE(added(number), nullptr) << "key " << number;
        EXPECT_TRUE(added(number)->isVisible()) << "key " << number;
        places.push_back(added(number)->geometry());
        EXPECT_EQ(added(number)->geometry().top(), key(scan::kBrowseButton)->geometry().top())
            << "key " << number;
    }
    EXPECT_TRUE(apart(places));
    const QRect notepad = window().notepad()->geometry();
    const QRect line = window().sendLine()->geometry();
    EXPECT_TRUE(window().sendLine()->isVisible());
    EXPECT_GT(line.top(), notepad.bottom());
    EXPECT_TRUE(window().surface()->rect().contains(line));
    EXPECT_EQ(line.height(), 34);
}

// On a window too small for "Taille", the parts take the largest size it holds.
TEST_F(LookWindowTest, TailleNeverPutsAKeyOutOfTheWindow) {
    start("Echelle=300\r\n");
    const struct {
        int width;
        int height;
        int letterWidth;
    } sizes[] = {{1200, 900, 50}, {2400, 1800, 99}, {800, 600, 33}, {3000, 2400, 99}};
    for (const auto& size : sizes) {
        window().resize(size.width, size.height);
        QCoreApplication::processEvents();
        EXPECT_EQ(key(16)->width(), size.letterWidth) << size.width << "x" << size.height;
        EXPECT_TRUE(window().surface()->rect().contains(window().keyboardPanel()->geometry()))
            << size.width << "x" << size.height;
    }
}

// A window that holds the keyboard at the size "Taille" asks draws it at that very size,
// though the window manager's frame takes a few pixels of the grown window: every key
// is then exactly that many times as large, and the mask's picture too.
TEST_F(LookWindowTest, TailleDrawsItsOwnSizeInAWindowThatHoldsIt) {
    const struct {
        const char* lines;
        int width;
        int height;
        double scale;
    } sizes[] = {
        {"Echelle=200\r\n", 1592, 1000, 2.0},
        {"Echelle=125\r\n", 992, 700, 1.25},
        {"Echelle=300\r\n", 2390, 1400, 3.0},
    };
    for (const auto& size : sizes) {
        start(size.lines);
        window().resize(size.width, size.height);
        QCoreApplication::processEvents();
        EXPECT_EQ(window().keyboardPanel()->scale(), size.scale) << size.lines;
        for (int number = 1; number <= scan::kButtonCount; ++number)
            EXPECT_EQ(key(number)->geometry(), scaled(designPlace(number), size.scale))
                << size.lines << " key " << number;
        EXPECT_TRUE(window().surface()->rect().contains(window().keyboardPanel()->geometry()))
            << size.lines;
    }
}

TEST_F(LookWindowTest, FittedToTheWindowTheLetterKeysGrowWithIt) {
    start("AdapterFenetre=1\r\n");
    const struct {
        int width;
        int height;
        int least;
        int most;
    } sizes[] = {
        {800, 600, 33, 33},
        {1920, 1040, 75, 80},
        {1280, 1000, 52, 53},
        // Narrow and high: the width decides.
        {1000, 1400, 41, 42},
        {4000, 3000, 99, 99},
    };
    for (const auto& size : sizes) {
        window().resize(size.width, size.height);
        QCoreApplication::processEvents();
        for (const int letter : {15, 16, 27, 41}) {
            const int width = key(letter)->width();
            EXPECT_GE(width, size.least) << size.width << "x" << size.height;
            EXPECT_LE(width, size.most) << size.width << "x" << size.height;
        }
        EXPECT_TRUE(apart(keyPlaces()));
        EXPECT_TRUE(window().surface()->rect().contains(window().keyboardPanel()->geometry()));
        EXPECT_TRUE(window().surface()->rect().contains(window().notepad()->geometry()));
    }
}

// The pixels of a key as the screen shows it.
QImage shown(KeyButton* key) {
    return key->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor colourOf(const look::Colour& colour) { return {colour.red, colour.green, colour.blue}; }

look::Colour partsOf(QRgb pixel) { return {qRed(pixel), qGreen(pixel), qBlue(pixel)}; }

// Whether a picture holds a pixel of this colour.
bool holds(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

TEST_F(LookWindowTest, EverySchemeReachesTheKeysPixelsAtSevenToOne) {
    start();
    for (std::size_t i = 0; i < look::kSchemes.size(); ++i) {
        const look::Scheme& scheme = look::kSchemes[i];
        if (scheme.classic)
            continue;
        choose(scheme.menuItem);
        // "a", at rest: its face in a corner inside its outline, its letter inside.
        const QImage key = shown(this->key(16));
        const look::Colour face = partsOf(key.pixel(3, 3));
        EXPECT_EQ(face, scheme.face) << scheme.caption;
        EXPECT_TRUE(holds(key, colourOf(scheme.letter))) << scheme.caption;
        EXPECT_GE(look::contrastRatio(face, scheme.letter), 7.0) << scheme.caption;
        // The highlighted key stands out from the others by its face or its frame.
        KeyButton* down = nullptr;
        for (int step = 0; step < 10 && down == nullptr; ++step) {
            window().run([this] { window().form().Timer1Timer(); });
            for (int number = 1; number <= scan::kButtonCount; ++number)
                down = this->key(number)->isDown() ? this->key(number) : down;
        }
        ASSERT_NE(down, nullptr) << scheme.caption;
        const QImage lit = shown(down);
        const look::Colour edge = partsOf(lit.pixel(2, lit.height() / 2));
        const look::Colour middle = partsOf(lit.pixel(lit.width() / 2, 3));
        EXPECT_GE(look::contrastRatio(scheme.highlightFrame > 0 ? edge : middle, face), 7.0)
            << scheme.caption;
    }
}

// The frame that shows the highlight in "Blanc sur noir" grows with the keys as the
// window does.
TEST_F(LookWindowTest, TheHighlightsFrameGrowsWithTheWindow) {
    start("AdapterFenetre=1\r\nCouleurs=blanc-sur-noir\r\n");
    window().resize(1600, 1000);
    QCoreApplication::processEvents();
    ASSERT_EQ(key(16)->width(), 66);
    KeyButton* down = nullptr;
    for (int step = 0; step < 10 && down == nullptr; ++step) {
        window().run([this] { window().form().Timer1Timer(); });
        for (int number = 1; number <= scan::kButtonCount; ++number)
            down = key(number)->isDown() ? key(number) : down;
    }
    ASSERT_NE(down, nullptr);
    const QImage lit = shown(down);
    const look::Scheme& scheme = look::kSchemes[2];
    // Eight pixels at twice the size: the seventh from the edge still lies in it.
    EXPECT_EQ(partsOf(lit.pixel(6, lit.height() / 2)), scheme.frame);
    EXPECT_EQ(partsOf(lit.pixel(8, lit.height() / 2)), scheme.highlightFace);
}

} // namespace
} // namespace letrano::app
