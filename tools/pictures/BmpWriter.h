// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/pictures/Canvas.h"

#include <filesystem>
#include <vector>

namespace letrano::pictures {

// A Windows BMP file of the picture: BITMAPINFOHEADER, 4 bits a pixel with the
// 16-colour palette, no compression, rows bottom-up, the left pixel of each pair in
// the high half of its byte.
std::vector<unsigned char> encodeBmp(const Canvas& canvas);

// Writes the file, replacing any file of that name; throws std::runtime_error when it
// cannot be written.
void writeBmp(const Canvas& canvas, const std::filesystem::path& file);

} // namespace letrano::pictures
