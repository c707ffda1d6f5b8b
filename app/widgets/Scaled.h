// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <cmath>

namespace letrano::app {

// A length of the window's first size drawn `scale` times as large, in whole pixels.
inline int scaled(int length, double scale) {
    return static_cast<int>(std::lround(length * scale));
}

// A place drawn `scale` times as large: its edges are scaled, so that places that
// touch still touch and none that were apart come to overlap. At scale 1 it is itself.
inline QRect scaled(const QRect& place, double scale) {
    const int left = scaled(place.x(), scale);
    const int top = scaled(place.y(), scale);
    return QRect(left, top, scaled(place.x() + place.width(), scale) - left,
                 scaled(place.y() + place.height(), scale) - top);
}

} // namespace letrano::app
