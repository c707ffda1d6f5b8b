#pragma once

#include "scan/MaskPictureLoader.h"

#include <cstdint>
#include <string>

namespace letrano::scan {

// A larger file cannot be a mask picture; it is refused before it is read.
inline constexpr std::uint64_t kMaxMaskFileBytes = 64ull * 1024 * 1024;

// Reads the mask picture from a BMP file under the program's folder.
class FileMaskPictureLoader final : public MaskPictureLoader {
public:
    explicit FileMaskPictureLoader(std::string programFolder);

    // The folder, one '/', then the relative name with its '\' turned into '/'.
    // An empty folder stands for the current folder.
    std::string fullName(const std::string& relativeName) const;

    // Throws letrano::Failure with the text of the error box when the file cannot
    // be read or is not a BMP picture.
    Bitmap load(const std::string& relativeName) override;

private:
    std::string m_programFolder;
};

} // namespace letrano::scan
