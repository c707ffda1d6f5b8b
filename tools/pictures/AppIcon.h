// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/pictures/Canvas.h"

#include <array>

namespace letrano::pictures {

// The sizes the desktop's icon theme asks for, in pixels a side.
inline constexpr std::array<int, 6> kAppIconSizes = {16, 32, 48, 64, 128, 256};

// The program's icon, `size` pixels square (a multiple of 16): a key the scan has
// stopped on, framed in red as the window frames the entry a press acts on, with a
// navy "A" on its yellow face.
Canvas drawAppIcon(int size);

} // namespace letrano::pictures
