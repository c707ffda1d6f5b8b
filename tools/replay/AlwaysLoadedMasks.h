// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "masks/MaskPictureLoader.h"

namespace letrano::replay {

// Without a mask folder every mask picture loads, empty, without reading a file.
class AlwaysLoadedMasks final : public scan::MaskPictureLoader {
public:
    scan::Bitmap load(const std::string&) override { return {}; }
};

} // namespace letrano::replay
