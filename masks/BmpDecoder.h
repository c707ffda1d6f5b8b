// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "masks/Bitmap.h"

#include <cstdint>
#include <span>

namespace letrano::scan {

// What the user sees when a picture is not a BMP we can read.
inline constexpr const char* kBadBitmapText = "Image bitmap incorrecte";

// Pictures above this many pixels are refused rather than allocated: a mask
// picture is a few hundred pixels a side, anything this large is a broken file.
inline constexpr std::uint64_t kMaxBitmapPixels = 64'000'000;

// Decodes a Windows BMP file held in memory.
//
// Accepted: the OS/2 core header (12 bytes) and the Windows headers of 40, 52,
// 56, 108 and 124 bytes; 1, 4 and 8 bits a pixel with a palette, 16 and 32 with
// BI_RGB or BI_BITFIELDS, 24 with BI_RGB; BI_RLE8 at 8 bits and BI_RLE4 at 4
// bits; bottom-up and (uncompressed only) top-down rows.
//
// The colour of the bottom-left pixel becomes the transparent colour: every
// pixel of exactly that RGB gets alpha 0, the others alpha 255. Alpha in the
// file itself is ignored.
//
// Choices for files the format leaves open:
// - a palette index beyond the palette is an error, not black;
// - pixels an RLE picture never writes (skipped by a delta or an early end of
//   line or picture) take palette entry 0;
// - RLE data must end with its end-of-picture marker; running out of data,
//   a run past the end of a row, or a delta or line end past the picture is an
//   error;
// - bit-field masks must be contiguous; a zero mask gives 0 for that channel.
//
// Any malformed input throws letrano::Failure(kBadBitmapText). The decoder never
// reads outside `bytes` and never allocates more than kMaxBitmapPixels pixels.
Bitmap decodeBmp(std::span<const unsigned char> bytes);

} // namespace letrano::scan
