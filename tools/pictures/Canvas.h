// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/pictures/Palette.h"

#include <vector>

namespace letrano::pictures {

// A picture being drawn: one palette colour a pixel, (0, 0) at the top left.
// Drawing outside the picture is clipped, so shapes may run over its edges.
//
// A canvas with a scale is drawn in the same units but holds `scale` times as many
// pixels each way: its shapes are drawn again at that size, sharp, rather than
// enlarged from the small picture. At scale 1 every shape has exactly its pixels.
class Canvas {
public:
    Canvas(int width, int height, Colour background = kTransparent, double scale = 1.0);

    // In drawing units.
    int width() const { return m_width; }
    int height() const { return m_height; }
    double scale() const { return m_scale; }
    // In pixels; the same as width() and height() at scale 1.
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    // Throws std::out_of_range outside the picture's pixels.
    Colour pixel(int x, int y) const;
    Colour background() const { return m_background; }

    bool contains(int x, int y) const;
    // Throws std::out_of_range outside the picture; at scale 1 only.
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
    // The first pixel at or after a position in drawing units.
    int pixelAt(double units) const;
    // Sets each pixel whose centre, in drawing units, `inside` takes.
    template <class Inside>
    void paintWhere(double left, double top, double right, double bottom, Colour colour,
                    Inside inside);

    int m_width;
    int m_height;
    Colour m_background;
    double m_scale;
    int m_pixelWidth;
    int m_pixelHeight;
    std::vector<Colour> m_pixels;
};

} // namespace letrano::pictures
