// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace letrano::pictures {
namespace {

// The shapes that cross an edge depend on this side: columns and rows run from 0 to 11, so x = 12
// is the first column outside.
constexpr int kSide = 12;
constexpr Colour kInk = Colour::Navy;

struct Shape {
    const char* name;
    std::function<void(Canvas&)> draw;
    // Zero means that nothing may be inked. A clipped shape counts what is left: fill(-2, -3, 5,
    // 6) covers columns -2 to 2 and rows -3 to 2, of which 3 x 3 = 9 pixels are on the canvas.
    int pixels;                   // how many pixels take the ink
    int left, top, right, bottom; // the box they fill, edges included
};

// Each shape is drawn on a blank 12 x 12 canvas; counts are worked out by hand.
const std::array<Shape, 11> kShapes = {{
    {"Point", [](Canvas& c) { c.set(3, 4, kInk); }, 1, 3, 4, 3, 4},
    {"PointOutside", [](Canvas& c) { c.set(kSide, 0, kInk); }, 0, 0, 0, 0, 0},
    {"ShallowLine", [](Canvas& c) { c.line(1, 2, 7, 5, kInk); }, 7, 1, 2, 7, 5},
    {"ShallowLineBackwards", [](Canvas& c) { c.line(7, 5, 1, 2, kInk); }, 7, 1, 2, 7, 5},
    {"SteepLine", [](Canvas& c) { c.line(9, 1, 6, 10, kInk); }, 10, 6, 1, 9, 10},
    {"LineLeavingTheCanvas", [](Canvas& c) { c.line(8, 5, 16, 5, kInk); }, 4, 8, 5, 11, 5},
    {"FillClippedAtTopLeft", [](Canvas& c) { c.fill(-2, -3, 5, 6, kInk); }, 9, 0, 0, 2, 2},
    {"FillClippedAtBottomRight", [](Canvas& c) { c.fill(9, 10, 5, 5, kInk); }, 6, 9, 10, 11, 11},
    {"Frame", [](Canvas& c) { c.frame(2, 3, 5, 4, kInk); }, 14, 2, 3, 6, 6},
    {"Disc", [](Canvas& c) { c.disc(5, 5, 2, kInk); }, 21, 3, 3, 7, 7},
    {"Circle", [](Canvas& c) { c.circle(5, 5, 2, kInk); }, 12, 3, 3, 7, 7},
}};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shape;
// failures then show the name of the shape.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

class EveryShape : public ::testing::TestWithParam<Shape> {};

TEST_P(EveryShape, InksTheExpectedPixels) {
    const Shape& shape = GetParam();
    Canvas canvas(kSide, kSide, Colour::Teal);
    shape.draw(canvas);
    int pixels = 0;
    // The box starts inside out, so the first inked pixel sets all four edges.
    int left = kSide, top = kSide, right = -1, bottom = -1;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const Colour colour = canvas.at(x, y);
            // Teal is the background; a pixel of any other colour counts as drawn and must be the
            // ink.
            if (colour == Colour::Teal)
                continue;
            EXPECT_EQ(colour, kInk);
            ++pixels;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    EXPECT_EQ(pixels, shape.pixels);
    // With no inked pixel the box is still inside out and has nothing to be compared with.
    if (shape.pixels > 0) {
        EXPECT_EQ(left, shape.left);
        EXPECT_EQ(top, shape.top);
        EXPECT_EQ(right, shape.right);
        EXPECT_EQ(bottom, shape.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Canvas, EveryShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// Drawn larger, a shape covers the same places: the middle of each unit's square has that unit's colour (all of them for straight shapes, nearly all on
// a slant or a curve), and the ink grows with the square of the scale.
TEST_P(EveryShape, DrawnLargerCoversTheSamePlaces) {
    const Shape& shape = GetParam();
    Canvas small(kSide, kSide, Colour::Teal);
    shape.draw(small);
    const bool straight = std::string_view(shape.name).find("Line") == std::string_view::npos &&
                          shape.name != std::string_view("Disc") &&
                          shape.name != std::string_view("Circle");
    for (const double scale : {1.5, 2.0, 3.0}) {
        Canvas large(kSide, kSide, Colour::Teal, scale);
        shape.draw(large);
        ASSERT_EQ(large.pixelWidth(), static_cast<int>(kSide * scale + 0.5));
        int agreeing = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // The middle may fall between pixels: any of those around it will do.
                const double cx = (x + 0.5) * scale, cy = (y + 0.5) * scale;
                bool agrees = false;
                for (const int px : {static_cast<int>(cx - 0.5), static_cast<int>(cx)})
                    for (const int py : {static_cast<int>(cy - 0.5), static_cast<int>(cy)})
                        agrees = agrees || large.pixel(px, py) == small.at(x, y);
                agreeing += agrees ? 1 : 0;
            }
        const int all = kSide * kSide;
        if (straight)
            EXPECT_EQ(agreeing, all) << "scale " << scale;
        else
            EXPECT_GE(agreeing, all - 4) << "scale " << scale;
        int ink = 0;
        for (int y = 0; y < large.pixelHeight(); ++y)
            for (int x = 0; x < large.pixelWidth(); ++x)
                ink += large.pixel(x, y) == kInk ? 1 : 0;
        EXPECT_NEAR(ink, shape.pixels * scale * scale, shape.pixels * scale * scale * 0.4 + 1)
            << "scale " << scale;
    }
}

// A disc is drawn for the ball of a key: it must look the same from every side.
TEST(Canvas, DrawsDiscsSymmetrically) {
    for (int radius = 0; radius <= 6; ++radius) {
        Canvas canvas(15, 15, Colour::Teal);
        canvas.disc(7, 7, radius, kInk);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x) {
                // The left-right mirror and the swap of x and y together imply the top-bottom
                // mirror too. Column 7 is the middle of 15, so x is mirrored to 14 - x.
                ASSERT_EQ(canvas.at(x, y), canvas.at(14 - x, y)) << "radius " << radius;
                ASSERT_EQ(canvas.at(x, y), canvas.at(y, x)) << "radius " << radius;
            }
    }
}

TEST(Canvas, PastesEveryPixelAndClipsAtTheEdge) {
    Canvas source(3, 2, Colour::Teal);
    source.set(0, 0, Colour::Red);
    source.set(2, 1, Colour::Lime);
    Canvas target(4, 4, Colour::Silver);
    // The source would cover columns 2 to 4 and rows 1 to 2. Column 4 is outside the target, so
    // the lime pixel, due at (4, 2), is dropped.
    target.paste(source, 2, 1);
    EXPECT_EQ(target.at(2, 1), Colour::Red);
    EXPECT_EQ(target.at(3, 1), Colour::Teal); // the source's background comes too
    EXPECT_EQ(target.at(3, 2), Colour::Teal);
    EXPECT_EQ(target.at(1, 1), Colour::Silver);
    EXPECT_EQ(target.at(2, 3), Colour::Silver);
}

// Reading outside throws, whereas drawing outside is silently clipped, as the shapes above show.
TEST(Canvas, RefusesToReadOutside) {
    const Canvas canvas(3, 3);
    EXPECT_THROW(static_cast<void>(canvas.at(3, 0)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(canvas.at(0, -1)), std::out_of_range);
}

} // namespace
} // namespace letrano::pictures
