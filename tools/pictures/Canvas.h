// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/pictures/Palette.h"

#include <vector>

namespace letrano::pictures {

// A picture being drawn: one palette colour a pixel, (0, 0) at the top left.
// Drawing outside the picture is clipped, so shapes may run over its edges.
class Canvas {
public:
    Canvas(int width, int height, Colour background = kTransparent);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Colour background() const { return m_background; }

    bool contains(int x, int y) const;
    // Throws std::out_of_range outside the picture.
    Colour at(int x, int y) const;

    void set(int x, int y, Colour colour);
    // Both ends included.
    void line(int x0, int y0, int x1, int y1, Colour colour);
    void fill(int left, int top, int width, int height, Colour colour);
    // The one-pixel border of the rectangle.
    void frame(int left, int top, int width, int height, Colour colour);
    // The pixels within radius of the centre, rounded so that small discs look round.
    void disc(int cx, int cy, int radius, Colour colour);
    // The outer edge of the same disc, one pixel wide.
    void circle(int cx, int cy, int radius, Colour colour);
    // Copies every pixel of source, its background included.
    void paste(const Canvas& source, int left, int top);

private:
    std::size_t indexOf(int x, int y) const;

    int m_width;
    int m_height;
    Colour m_background;
    std::vector<Colour> m_pixels;
};

} // namespace letrano::pictures
