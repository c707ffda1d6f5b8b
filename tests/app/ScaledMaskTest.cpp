// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mask on the real window drawn larger: its picture grows with the keys, so that on
// each row it shows exactly the keys of that row, with their margin, and hides the
// others whole.
#include "app/window/MainWindow.h"

#include "app/widgets/Scaled.h"
#include "scan/ScanTables.h"
#include "settings/ProgramPaths.h"
#include "tests/app/OffscreenApplication.h"

#include <QImage>
#include <QRegion>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

namespace letrano::app {
namespace {

struct Size {
    const char* name;
    const char* lines; // of the settings file
    int width;
    int height;
    double scale; // that the window takes
};

std::ostream& operator<<(std::ostream& out, const Size& size) { return out << size.name; }

const Size kSizes[] = {
    {"taille200", "Echelle=200\r\n", 1600, 1200, 2.0},
    {"taille300", "Echelle=300\r\n", 2400, 1800, 3.0},
    {"taille125", "Echelle=125\r\n", 1000, 750, 1.25},
    {"taille175", "Echelle=175\r\n", 1400, 1050, 1.75},
    // A maximised window on a 1920 x 1080 screen, and a scale that is no step of "Taille".
    {"fitted1920", "AdapterFenetre=1\r\n", 1920, 1040, 0.0},
};

// A visible key keeps this many pixels of the panel around it at the first size.
constexpr int kKeyMargin = 3;

class ScaledMask : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        settings::ProgramPaths paths;
        paths.resources = LETRANO_RESOURCES;
        paths.modules = paths.resources;
        paths.dataFolder = m_folder.path().toStdString();
        paths.settingsFile = paths.dataFolder + "/letrano.INI";
        std::ofstream(paths.settingsFile, std::ios::binary) << "[Form]\r\n" << GetParam().lines;
        m_window = std::make_unique<MainWindow>(testApplication(), paths);
        m_window->show();
        m_window->resize(GetParam().width, GetParam().height);
        QCoreApplication::processEvents();
    }
    MainWindow& window() { return *m_window; }
    KeyboardPanel& panel() { return *window().keyboardPanel(); }
    const scan::KeyboardState& keyboard() { return window().form().keyboard(); }
    void stepTo(int position) {
        for (int i = 0; i < 2 * scan::kScanCount && keyboard().position != position; ++i)
            window().run([this] { window().form().Timer1Timer(); });
        ASSERT_EQ(keyboard().position, position);
    }
    double scale() { return panel().scale(); }
    // A place of the panel's first size as the panel draws it now.
    QRect drawn(int left, int top, int width, int height) {
        return scaled(QRect(left, top, width, height), scale());
    }
    // Where the picture shown now is opaque, each of its pixels grown as the keys are.
    QRegion pictureShape() {
        const scan::Bitmap& picture = *keyboard().maskPicture;
        const scan::PanelRect& area = scan::kMaskArea;
        QRegion shape;
        for (int y = 0; y < picture.height && y < area.height; ++y) {
            int x = 0;
            while (x < picture.width && x < area.width) {
                const auto opaque = [&](int at) {
                    return (pixelAt(picture, at, y) >> 24) != 0;
                };
                if (!opaque(x)) {
                    ++x;
                    continue;
                }
                const int first = x;
                while (x < picture.width && x < area.width && opaque(x))
                    ++x;
                shape += drawn(area.left + first, area.top + y, x - first, 1);
            }
        }
        return shape & panel().contentsRect();
    }
    static std::uint32_t pixelAt(const scan::Bitmap& picture, int x, int y) {
        return picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                              static_cast<std::size_t>(x)];
    }
    QImage shown() { return panel().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QTemporaryDir m_folder;
    std::unique_ptr<MainWindow> m_window;
};

// Within a pixel of the region's edges, either side.
QRegion edgesOf(const QRegion& region) {
    QRegion grown = region;
    QRegion shrunk = region;
    for (const QPoint by : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
        grown += region.translated(by);
        shrunk &= region.translated(by);
    }
    return grown - shrunk;
}

TEST_P(ScaledMask, EachRowsPictureCoversExactlyTheScaledKeys) {
    const bool wholeSteps = GetParam().scale == 2.0 || GetParam().scale == 3.0;
    if (GetParam().scale > 0) {
        ASSERT_EQ(scale(), GetParam().scale);
    } else {
        ASSERT_GT(scale(), 2.0);
    }
    ASSERT_TRUE(panel().mask()->isVisible());
    for (const scan::RowInfo& row : scan::rows()) {
        stepTo(row.selector);
        ASSERT_TRUE(keyboard().maskPicture) << "ligne " << row.button;
        const QRegion shape = pictureShape();
        // What the screen shows: the picture's colour where the mask is drawn, and
        // elsewhere the very pixels of the panel without the mask.
        const QImage withMask = shown();
        window().mainMenu()->item("CacheClavier1")->trigger();
        ASSERT_FALSE(panel().mask()->isVisible());
        const QImage without = shown();
        window().mainMenu()->item("CacheClavier1")->trigger();
        ASSERT_TRUE(panel().mask()->isVisible());
        ASSERT_EQ(withMask.size(), without.size());
        const QRgb silver = pixelAt(*keyboard().maskPicture, 0, 0) | 0xFF000000U;
        QRegion masked;
        int stray = 0;
        for (int y = 0; y < withMask.height(); ++y) {
            int x = 0;
            while (x < withMask.width()) {
                const auto hides = [&](int at) {
                    return withMask.pixel(at, y) != without.pixel(at, y) ||
                           (withMask.pixel(at, y) == silver && shape.contains(QPoint(at, y)));
                };
                if (!hides(x)) {
                    ++x;
                    continue;
                }
                const int first = x;
                for (; x < withMask.width() && hides(x); ++x)
                    stray += withMask.pixel(x, y) != silver ? 1 : 0;
                masked += QRect(first, y, x - first, 1);
            }
        }
        EXPECT_EQ(stray, 0) << "ligne " << row.button;
        // At a whole number of times the first size, each pixel of the picture is a
        // square block; otherwise the picture's edges may fall a pixel aside.
        if (wholeSteps)
            EXPECT_TRUE(masked.xored(shape).isEmpty()) << "ligne " << row.button;
        else
            EXPECT_TRUE((masked.xored(shape) - edgesOf(shape)).isEmpty()) << "ligne " << row.button;
        // The keys of the row show whole with their margin; every other key under the
        // mask lies under its picture whole.
        for (const scan::KeyButtonInfo& info : scan::keyGrid()) {
            if (!scan::maskCovers(info.button))
                continue;
            const QRect key = panel().key(info.button)->geometry();
            ASSERT_EQ(key, drawn(info.left, info.top, info.width, info.height))
                << "SpeedButton" << info.button;
            if (info.position >= row.firstKey && info.position <= row.lastKey) {
                const QRect margin = drawn(info.left - kKeyMargin, info.top - kKeyMargin,
                                           info.width + 2 * kKeyMargin,
                                           info.height + 2 * kKeyMargin);
                const QRect kept = wholeSteps ? margin : margin.adjusted(1, 1, -1, -1);
                EXPECT_TRUE((masked & kept).isEmpty())
                    << "ligne " << row.button << ", SpeedButton" << info.button;
                EXPECT_FALSE((masked & margin.adjusted(-2, -2, 2, 2)).isEmpty())
                    << "ligne " << row.button << ", SpeedButton" << info.button;
            } else {
                EXPECT_TRUE((QRegion(key) - masked).isEmpty())
                    << "ligne " << row.button << ", SpeedButton" << info.button;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaledMask, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace letrano::app
