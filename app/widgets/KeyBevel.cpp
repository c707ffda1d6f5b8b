// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/KeyBevel.h"

namespace letrano::app {

// Draws a key's edge as two nested one-pixel rings, the outer before the inner, and swaps the lit
// and shaded colours for a sunken key.
void drawKeyBevel(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken) {
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    if (w < 2 || h < 2)
        return;
    // Outer top-left, outer bottom-right, inner top-left, inner bottom-right.
    const QColor outerLit = sunken ? palette.shadow().color() : palette.light().color();
    const QColor outerShaded = sunken ? palette.light().color() : palette.shadow().color();
    const QColor innerLit = sunken ? palette.dark().color() : palette.button().color();
    const QColor innerShaded = sunken ? palette.button().color() : palette.dark().color();
    // The lit sides stop one pixel short, leaving the bottom-left and top-right corners to the
    // shaded ones: at height 10 the left side covers rows 0 to 8 and the bottom side row 9.
    painter.fillRect(x, y, 1, h - 1, outerLit);
    painter.fillRect(x, y, w - 1, 1, outerLit);
    painter.fillRect(x, y + h - 1, w, 1, outerShaded);
    painter.fillRect(x + w - 1, y, 1, h, outerShaded);
    // A key this small gets only the outer ring.
    if (w <= 4 || h <= 4)
        return;
    painter.fillRect(x + 1, y + 1, 1, h - 3, innerLit);
    painter.fillRect(x + 1, y + 1, w - 3, 1, innerLit);
    painter.fillRect(x + 1, y + h - 2, w - 2, 1, innerShaded);
    painter.fillRect(x + w - 2, y + 1, 1, h - 2, innerShaded);
}

} // namespace letrano::app
