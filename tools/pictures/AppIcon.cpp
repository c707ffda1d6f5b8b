// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/AppIcon.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace letrano::pictures {

namespace {

using C = Colour;

constexpr int kGlyphWidth = 5;
constexpr std::array<std::string_view, 7> kLetterA = {
    ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#",
};

// The letter drawn with square dots of `dot` pixels, centred in the box: crisp at
// 16 pixels, where a traced outline would smudge.
void drawLetter(Canvas& canvas, int left, int top, int width, int height, int dot) {
    const int x0 = left + (width - kGlyphWidth * dot) / 2;
    const int y0 = top + (height - static_cast<int>(kLetterA.size()) * dot) / 2;
    for (std::size_t row = 0; row < kLetterA.size(); ++row)
        for (std::size_t col = 0; col < kLetterA[row].size(); ++col)
            if (kLetterA[row][col] == '#')
                canvas.fill(x0 + static_cast<int>(col) * dot, y0 + static_cast<int>(row) * dot,
                            dot, dot, C::Navy);
}

} // namespace

Canvas drawAppIcon(int size) {
    if (size < 16 || size % 16 != 0)
        throw std::invalid_argument("an icon size is a multiple of 16");
    // Lines thicken with the icon, never thinner than a pixel.
    const int highlight = size / 16;
    const int outline = std::max(1, size / 32);
    const int bevel = std::max(1, size / 32);
    const int gap = size / 32;

    // The scan's red frame, a white margin, then the key.
    Canvas icon(size, size, C::White);
    for (int i = 0; i < highlight; ++i)
        icon.frame(i, i, size - 2 * i, size - 2 * i, C::Red);

    // The key, raised: lit from the top left, its front in shadow below and right.
    const int key = highlight + gap;
    const int side = size - 2 * key;
    icon.fill(key, key, side, side, C::Silver);
    const int inner = key + outline;
    const int innerSide = side - 2 * outline;
    icon.fill(inner, inner, innerSide, bevel, C::White);
    icon.fill(inner, inner, bevel, innerSide, C::White);
    icon.fill(inner, inner + innerSide - 2 * bevel, innerSide, 2 * bevel, C::Grey);
    icon.fill(inner + innerSide - 2 * bevel, inner, 2 * bevel, innerSide, C::Grey);
    for (int i = 0; i < outline; ++i)
        icon.frame(key + i, key + i, side - 2 * i, side - 2 * i, C::Black);

    // The face lights up yellow, as a key the scan has reached.
    const int face = inner + bevel;
    const int faceSide = innerSide - 3 * bevel;
    icon.fill(face, face, faceSide, faceSide, C::Yellow);
    drawLetter(icon, face, face, faceSide, faceSide, std::max(1, faceSide / 9));
    return icon;
}

} // namespace letrano::pictures
