// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>

namespace letrano::app {

// A key's two-pixel Windows bevel, raised or sunken, pixel for pixel as qDrawWinButton
// draws it with no fill (the face is the panel's) at any key's size, but from filled
// rectangles: Qt strokes its polylines as polygons, which cost most of a key's paint
// while scanning.
void drawKeyBevel(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken);

} // namespace letrano::app
