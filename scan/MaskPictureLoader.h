#pragma once

#include "scan/Bitmap.h"

#include <string>

namespace letrano::scan {

// Loads the picture of the keyboard mask. The name is relative to the program's
// folder, written as the settings show it ("Images\Cache3.bmp"). A failure is
// reported as letrano::Failure with the text the user sees.
class MaskPictureLoader {
public:
    virtual ~MaskPictureLoader() = default;
    virtual Bitmap load(const std::string& relativeName) = 0;
};

} // namespace letrano::scan
