// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "masks/Bitmap.h"

#include <memory>
#include <string>

namespace letrano::scan {

// Loads the picture of the keyboard mask. The name is relative to the program's
// folder, written as the settings show it ("Images\Cache3.bmp"). A failure is
// reported as letrano::Failure with the text the user sees.
class MaskPictureLoader {
public:
    virtual ~MaskPictureLoader() = default;
    virtual Bitmap load(const std::string& relativeName) = 0;
    // The same picture, shared: a loader that finds a file unchanged may hand back the
    // picture it decoded before, so that nothing is decoded or drawn anew.
    virtual std::shared_ptr<const Bitmap> loadShared(const std::string& relativeName) {
        return std::make_shared<const Bitmap>(load(relativeName));
    }
};

} // namespace letrano::scan
