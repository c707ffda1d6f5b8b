// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace letrano::look {

// A colour of the screen, 0..255 for each part.
struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Colour&) const = default;
};

// How light a colour looks, 0 (black) to 1 (white), as the WCAG measure it.
double relativeLuminance(const Colour& colour);
// The contrast between two colours, 1 (the same) to 21 (black and white).
double contrastRatio(const Colour& one, const Colour& other);

} // namespace letrano::look
