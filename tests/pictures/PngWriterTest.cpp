// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/AppIcon.h"
#include "tools/pictures/PngWriter.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>

namespace letrano::pictures {
namespace {

// Qt's own decoder reads the files, as the desktop reads the icons.
QImage decoded(const std::vector<unsigned char>& bytes) {
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
}

struct Size {
    int width;
    int height;
};

// An odd width leaves half a byte at the end of each row; the last size holds more
// than one stored block (65535 bytes) of rows.
constexpr std::array<Size, 5> kSizes = {{{1, 1}, {3, 2}, {17, 5}, {16, 16}, {301, 440}}};

// Every colour appears, and no two neighbours, across or down, share one.
Colour patternAt(int x, int y) {
    return static_cast<Colour>((x * 5 + y * 3) % kPaletteSize);
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

class EverySize : public ::testing::TestWithParam<Size> {};

TEST_P(EverySize, DecodesBackToTheSamePixelsWithTheTransparentColourClear) {
    const Size& size = GetParam();
    Canvas canvas(size.width, size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            canvas.set(x, y, patternAt(x, y));

    const QImage image = decoded(encodePng(canvas));
    ASSERT_FALSE(image.isNull()) << "Qt cannot read the file";
    ASSERT_EQ(image.width(), size.width);
    ASSERT_EQ(image.height(), size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const Colour colour = patternAt(x, y);
            const QRgb pixel = image.pixel(x, y);
            if (colour == kTransparent) {
                ASSERT_EQ(qAlpha(pixel), 0) << "at (" << x << ", " << y << ")";
                continue;
            }
            ASSERT_EQ(qAlpha(pixel), 255) << "at (" << x << ", " << y << ")";
            ASSERT_EQ(pixel & 0xFFFFFFu, rgbOf(colour)) << "at (" << x << ", " << y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(PngWriter, EverySize, ::testing::ValuesIn(kSizes), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

TEST(PngWriter, ReportsAFileItCannotWrite) {
    const Canvas canvas(2, 2);
    const auto missing =
        std::filesystem::temp_directory_path() / "letrano-no-such-folder" / "x" / "picture.png";
    EXPECT_THROW(writePng(canvas, missing), std::runtime_error);
}

// The icon theme files an icon under its size: a committed icon must be that size.
TEST(AppIcon, EveryCommittedSizeDecodesAsASquareOfThatSize) {
    for (int size : kAppIconSizes) {
        const std::string side = std::to_string(size);
        const QImage image(QString::fromStdString(
            (std::filesystem::path(LETRANO_RESOURCES_DIR) / "icons" / (side + "x" + side + ".png"))
                .string()));
        ASSERT_FALSE(image.isNull()) << side << " pixels: Qt cannot read the file";
        EXPECT_EQ(image.size(), QSize(size, size));
    }
}

TEST(AppIcon, RefusesASizeTheDrawingCannotScaleTo) {
    for (int size : {0, 8, 24, 100})
        EXPECT_THROW(drawAppIcon(size), std::invalid_argument) << size;
}

} // namespace
} // namespace letrano::pictures
