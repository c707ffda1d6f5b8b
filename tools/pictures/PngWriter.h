// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/pictures/Canvas.h"

#include <filesystem>
#include <vector>

namespace letrano::pictures {

// A PNG file of the picture: 4 bits a pixel indexed in the 16-colour palette, the
// transparent colour given alpha 0, no interlace. The image data goes in deflate's
// stored blocks, so the bytes depend on the picture alone, never on a compressor's
// version.
std::vector<unsigned char> encodePng(const Canvas& canvas);

// Writes the file, replacing any file of that name; throws std::runtime_error when it
// cannot be written.
void writePng(const Canvas& canvas, const std::filesystem::path& file);

} // namespace letrano::pictures
