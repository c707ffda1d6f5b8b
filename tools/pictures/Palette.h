// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace letrano::pictures {

// Every picture uses the 16 classic VGA colours, in the usual order, so a picture
// is 4 bits a pixel and a colour is its index in the palette.
enum class Colour : std::uint8_t {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
};

inline constexpr int kPaletteSize = 16;

// 0xRRGGBB of each colour, indexed by Colour.
inline constexpr std::array<std::uint32_t, kPaletteSize> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

inline constexpr std::uint32_t rgbOf(Colour colour) {
    return kPalette[static_cast<std::size_t>(colour)];
}

// The window takes the colour of a picture's bottom-left pixel as transparent; every
// picture leaves that pixel, and all its background, in this colour, which no
// drawing uses.
inline constexpr Colour kTransparent = Colour::Teal;

} // namespace letrano::pictures
