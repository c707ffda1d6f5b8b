// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/ScanTables.h"
#include "tools/pictures/Canvas.h"

#include <filesystem>
#include <string>
#include <vector>

namespace letrano::pictures {

struct Picture {
    std::string name; // relative to the resources folder, with '/' between folders
    Canvas canvas;
};

// Every picture of the window: the key glyph strips, the toolbar pictures in their
// normal and "under the pointer" forms, the About box icon, the row masks, and the
// program's icon for the desktop at each size of the icon theme.
std::vector<Picture> drawAllPictures();

// A key glyph's strip of four states drawn `scale` times as large (1 or more), as the
// keys show it at that size.
Canvas drawKeyPicture(scan::KeyPicture picture, double scale);

// Writes every picture under folder, creating the subfolders it needs, and returns
// the names written. Throws std::runtime_error or std::filesystem::filesystem_error
// when a file cannot be written.
std::vector<std::string> writeAllPictures(const std::filesystem::path& folder);

} // namespace letrano::pictures
