// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace letrano::scan {

// A decoded picture, top row first, one 0xAARRGGBB value a pixel. Pixels of the
// transparent colour (the colour of the bottom-left pixel) carry alpha 0, every
// other pixel alpha 255, so a view can draw it as it is.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::uint32_t transparentColour = 0; // 0x00RRGGBB
    std::vector<std::uint32_t> pixels;

    bool empty() const { return width == 0 || height == 0; }
};

} // namespace letrano::scan
