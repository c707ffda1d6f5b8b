// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace letrano::pictures {

namespace {

// Draws shapes into one array of palette colours, stored row by row from the top. Most shapes end
// in set, which drops pixels outside the picture; fill clips its rectangle first and then writes
// directly, while reading outside throws. This test decides the pixels of both disc and circle, so
// an outline lies exactly on the rim of its disc.
bool inDisc(int dx, int dy, int radius) {
    // The extra radius rounds the edge the way a circle of that radius is usually
    // drawn in pixels, instead of leaving single pixels poking out at the poles.
    return dx * dx + dy * dy <= radius * radius + radius;
}

} // namespace

Canvas::Canvas(int width, int height, Colour background)
    : m_width(width), m_height(height), m_background(background) {
    // Checked before the sizes become unsigned, where a negative one would turn into a huge
    // allocation.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a picture needs a positive size");
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background);
}

bool Canvas::contains(int x, int y) const {
    return x >= 0 && x < m_width && y >= 0 && y < m_height;
}

// Does no bounds check, so callers must have clipped or tested the point already.
std::size_t Canvas::indexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
           static_cast<std::size_t>(x);
}

Colour Canvas::at(int x, int y) const {
    if (!contains(x, y))
        throw std::out_of_range("pixel outside the picture");
    return m_pixels[indexOf(x, y)];
}

void Canvas::set(int x, int y, Colour colour) {
    if (contains(x, y))
        m_pixels[indexOf(x, y)] = colour;
}

void Canvas::line(int x0, int y0, int x1, int y1, Colour colour) {
    // Bresenham, walking from the first end to the second.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    // From (0, 0) to (4, 2) this starts at 4 - 2 = 2, and the walk paints (0, 0), (1, 1), (2, 1),
    // (3, 2), (4, 2).
    int error = dx + dy;
    for (;;) {
        set(x0, y0, colour);
        // Tested after painting, so a line whose ends coincide still gets its one pixel.
        if (x0 == x1 && y0 == y1)
            return;
        // Both tests below use this one value; when both pass, the step is diagonal.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

void Canvas::fill(int left, int top, int width, int height, Colour colour) {
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    // The right and bottom limits are exclusive: left -2 with width 5 paints columns 0 to 2.
    const int x1 = std::min(left + width, m_width);
    const int y1 = std::min(top + height, m_height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            m_pixels[indexOf(x, y)] = colour;
}

void Canvas::frame(int left, int top, int width, int height, Colour colour) {
    // A width of 0 would put right one pixel before left, and the lines would still paint.
    if (width <= 0 || height <= 0)
        return;
    const int right = left + width - 1;
    const int bottom = top + height - 1;
    line(left, top, right, top, colour);
    line(left, bottom, right, bottom, colour);
    line(left, top, left, bottom, colour);
    line(right, top, right, bottom, colour);
}

void Canvas::disc(int cx, int cy, int radius, Colour colour) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (inDisc(dx, dy, radius))
                set(cx + dx, cy + dy, colour);
}

void Canvas::circle(int cx, int cy, int radius, Colour colour) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            if (!inDisc(dx, dy, radius))
                continue;
            // A pixel is on the edge when one of its four direct neighbours is outside. With
            // radius 1 the disc is a 3 by 3 square and only its centre is left out.
            const bool edge = !inDisc(dx - 1, dy, radius) || !inDisc(dx + 1, dy, radius) ||
                              !inDisc(dx, dy - 1, radius) || !inDisc(dx, dy + 1, radius);
            if (edge)
                set(cx + dx, cy + dy, colour);
        }
}

// Parts that fall outside this picture are clipped by set.
void Canvas::paste(const Canvas& source, int left, int top) {
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            set(left + x, top + y, source.at(x, y));
}

} // namespace letrano::pictures
