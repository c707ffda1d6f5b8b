// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace letrano::pictures {

namespace {

// Rasterises shapes given in whole drawing units into a row-by-row array of palette colours. At
// scale 1.0 a unit is a pixel, and integer loops pick the exact pixels. At a larger scale, lines,
// fills, discs and circles become a bounding box and a test on pixel centres, both handed to
// paintWhere. The rest builds on these: frame is four lines, and a scaled set is a one-unit fill.
// Each drawing path clips before it writes, because indexOf checks nothing.
bool inDisc(int dx, int dy, int radius) {
    // The extra radius rounds the edge the way a circle of that radius is usually
    // drawn in pixels, instead of leaving single pixels poking out at the poles.
    return dx * dx + dy * dy <= radius * radius + radius;
}

} // namespace

Canvas::Canvas(int width, int height, Colour background, double scale)
    : m_width(width), m_height(height), m_background(background), m_scale(scale),
      m_pixelWidth(static_cast<int>(std::lround(width * scale))),
      m_pixelHeight(static_cast<int>(std::lround(height * scale))) {
    // The negated comparison also refuses a NaN scale, which `scale < 1.0` would let through.
    if (width <= 0 || height <= 0 || !(scale >= 1.0))
        throw std::invalid_argument("a picture needs a positive size");
    m_pixels.assign(static_cast<std::size_t>(m_pixelWidth) * static_cast<std::size_t>(m_pixelHeight),
                    background);
}

bool Canvas::contains(int x, int y) const {
    return x >= 0 && x < m_width && y >= 0 && y < m_height;
}

std::size_t Canvas::indexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_pixelWidth) +
           static_cast<std::size_t>(x);
}

// Shapes that share an edge in units round it to the same pixel, so they neither overlap nor leave
// a gap: at scale 1.5, unit 1 covers pixel 2 alone, since its edges 1.5 and 3.0 round to 2 and 3.
int Canvas::pixelAt(double units) const { return static_cast<int>(std::lround(units * m_scale)); }

// The right and bottom bounds are exclusive. `inside` receives the pixel's centre converted back
// to units: at scale 2, pixel 3 is tested at 1.75.
template <class Inside>
void Canvas::paintWhere(double left, double top, double right, double bottom, Colour colour,
                        Inside inside) {
    const int x0 = std::max(pixelAt(left), 0);
    const int y0 = std::max(pixelAt(top), 0);
    const int x1 = std::min(pixelAt(right), m_pixelWidth);
    const int y1 = std::min(pixelAt(bottom), m_pixelHeight);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (inside((x + 0.5) / m_scale, (y + 0.5) / m_scale))
                m_pixels[indexOf(x, y)] = colour;
}

Colour Canvas::at(int x, int y) const {
    // Coordinates here are units, which match single pixels only at scale 1; scaled canvases are
    // read through pixel().
    if (!contains(x, y) || m_scale != 1.0)
        throw std::out_of_range("pixel outside the picture");
    return m_pixels[indexOf(x, y)];
}

Colour Canvas::pixel(int x, int y) const {
    if (x < 0 || x >= m_pixelWidth || y < 0 || y >= m_pixelHeight)
        throw std::out_of_range("pixel outside the picture");
    return m_pixels[indexOf(x, y)];
}

void Canvas::set(int x, int y, Colour colour) {
    if (m_scale != 1.0) {
        fill(x, y, 1, 1, colour);
        return;
    }
    if (contains(x, y))
        m_pixels[indexOf(x, y)] = colour;
}

void Canvas::line(int x0, int y0, int x1, int y1, Colour colour) {
    if (m_scale != 1.0) {
        // A stroke one unit wide through the centres of the end pixels, its ends square
        // along the axes and round on a slant.
        const double ax = x0 + 0.5, ay = y0 + 0.5, bx = x1 + 0.5, by = y1 + 0.5;
        const double dx = bx - ax, dy = by - ay;
        const double length2 = dx * dx + dy * dy;
        // An axis-aligned stroke fills its whole box. A single point counts as straight too, which
        // keeps the zero length2 out of the division below.
        const bool straight = x0 == x1 || y0 == y1;
        paintWhere(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1,
                   std::max(y0, y1) + 1, colour, [&](double x, double y) {
                       if (straight)
                           return true;
                       // The nearest point of the segment, as a fraction from 0 to 1; the clamp is
                       // what rounds the ends. The 0.25 below is half a unit, squared.
                       const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0);
                       const double ex = x - (ax + t * dx), ey = y - (ay + t * dy);
                       return ex * ex + ey * ey <= 0.25;
                   });
        return;
    }
    // Bresenham, walking from the first end to the second.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    // dy is kept negative, so error balances the two axes. From (0,0) to (3,1) it starts at 2 and
    // the walk sets (0,0), (1,0), (2,1), (3,1).
    int error = dx + dy;
    for (;;) {
        set(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        // Both tests use this one value, taken before either changes error, so a step can be
        // diagonal.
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
    if (m_scale != 1.0) {
        paintWhere(left, top, left + width, top + height, colour,
                   [](double, double) { return true; });
        return;
    }
    // A zero or negative size leaves the ranges empty, so nothing is drawn.
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(left + width, m_width);
    const int y1 = std::min(top + height, m_height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            m_pixels[indexOf(x, y)] = colour;
}

void Canvas::frame(int left, int top, int width, int height, Colour colour) {
    // Without this, a width of 0 would put right at left - 1, and line, which includes both ends,
    // would still draw.
    if (width <= 0 || height <= 0)
        return;
    const int right = left + width - 1;
    const int bottom = top + height - 1;
    line(left, top, right, top, colour);
    line(left, bottom, right, bottom, colour);
    line(left, top, left, bottom, colour);
    line(right, top, right, bottom, colour);
}

// The scaled limit equals (radius + 0.5) squared. For radius 2 the small disc's limit is 6, so
// offset (2,1), at 5, is in and (2,2), at 8, is out.
void Canvas::disc(int cx, int cy, int radius, Colour colour) {
    if (m_scale != 1.0) {
        // The edge where the small disc's rounding puts it.
        const double edge2 = radius * radius + radius + 0.25;
        paintWhere(cx - radius, cy - radius, cx + radius + 1, cy + radius + 1, colour,
                   [&](double x, double y) {
                       const double dx = x - (cx + 0.5), dy = y - (cy + 0.5);
                       return dx * dx + dy * dy <= edge2;
                   });
        return;
    }
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (inDisc(dx, dy, radius))
                set(cx + dx, cy + dy, colour);
}

void Canvas::circle(int cx, int cy, int radius, Colour colour) {
    if (m_scale != 1.0) {
        // A ring one unit wide inside the disc's edge.
        const double outer = std::sqrt(radius * radius + radius + 0.25);
        paintWhere(cx - radius, cy - radius, cx + radius + 1, cy + radius + 1, colour,
                   [&](double x, double y) {
                       // outer is radius + 0.5, so for radius 7 the ring runs from 6.5 to 7.5
                       // units.
                       const double d = std::hypot(x - (cx + 0.5), y - (cy + 0.5));
                       return d <= outer && d >= outer - 1.0;
                   });
        return;
    }
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            if (!inDisc(dx, dy, radius))
                continue;
            // An edge pixel has a direct neighbour outside the disc. For radius 2, (2,1) qualifies
            // through (3,1), while (1,1) has all four neighbours inside and is skipped.
            const bool edge = !inDisc(dx - 1, dy, radius) || !inDisc(dx + 1, dy, radius) ||
                              !inDisc(dx, dy - 1, radius) || !inDisc(dx, dy + 1, radius);
            if (edge)
                set(cx + dx, cy + dy, colour);
        }
}

void Canvas::paste(const Canvas& source, int left, int top) {
    if (m_scale != 1.0) {
        // Only the position is scaled; the source's pixels are copied one for one, so it should be
        // drawn at this canvas's scale.
        const int x0 = pixelAt(left), y0 = pixelAt(top);
        for (int y = 0; y < source.pixelHeight(); ++y)
            for (int x = 0; x < source.pixelWidth(); ++x)
                if (x0 + x >= 0 && x0 + x < m_pixelWidth && y0 + y >= 0 && y0 + y < m_pixelHeight)
                    m_pixels[indexOf(x0 + x, y0 + y)] = source.pixel(x, y);
        return;
    }
    // at() throws for a scaled source, so a canvas at scale 1 accepts only sources at scale 1.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            set(left + x, top + y, source.at(x, y));
}

} // namespace letrano::pictures
