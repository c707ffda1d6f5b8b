// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/BmpWriter.h"

#include "masks/BmpDecoder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>

namespace letrano::pictures {
namespace {

struct Size {
    int width;
    int height;
    std::size_t fileBytes; // 118 bytes of headers and palette, then whole 4-byte row words
};

// Odd widths leave half a byte at the end of a row; rows are padded to 4 bytes.
constexpr std::array<Size, 6> kSizes = {{
    {1, 1, 118 + 4},
    {2, 1, 118 + 4},
    {3, 2, 118 + 2 * 4},
    {8, 3, 118 + 3 * 4},
    {9, 2, 118 + 2 * 8},
    {17, 3, 118 + 3 * 12},
}};

// Every colour appears, and no two neighbours, across or down, share one.
Colour patternAt(int x, int y) {
    return static_cast<Colour>((x * 5 + y * 3) % kPaletteSize);
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

class EverySize : public ::testing::TestWithParam<Size> {};

TEST_P(EverySize, DecodesBackToTheSamePixels) {
    const Size& size = GetParam();
    Canvas canvas(size.width, size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            canvas.set(x, y, patternAt(x, y));

    const std::vector<unsigned char> bytes = encodeBmp(canvas);
    EXPECT_EQ(bytes.size(), size.fileBytes);

    const scan::Bitmap decoded = scan::decodeBmp(bytes);
    ASSERT_EQ(decoded.width, size.width);
    ASSERT_EQ(decoded.height, size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            EXPECT_EQ(decoded.pixels[static_cast<std::size_t>(y * size.width + x)] & 0xFFFFFF,
                      rgbOf(patternAt(x, y)))
                << "at (" << x << ", " << y << ")";
    EXPECT_EQ(decoded.transparentColour, rgbOf(patternAt(0, size.height - 1)));
}

INSTANTIATE_TEST_SUITE_P(BmpWriter, EverySize, ::testing::ValuesIn(kSizes), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

TEST(BmpWriter, ReportsAFileItCannotWrite) {
    const Canvas canvas(2, 2);
    const auto missing =
        std::filesystem::temp_directory_path() / "letrano-no-such-folder" / "x" / "picture.bmp";
    EXPECT_THROW(writeBmp(canvas, missing), std::runtime_error);
}

} // namespace
} // namespace letrano::pictures
