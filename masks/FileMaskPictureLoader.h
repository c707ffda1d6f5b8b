// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "masks/MaskPictureLoader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
    // The file is read every time; its picture is decoded again only when its bytes
    // differ from the last ones read under that name.
    std::shared_ptr<const Bitmap> loadShared(const std::string& relativeName) override;

private:
    // Replaces the bytes with the file's; their room is used again, so a file read at
    // every row selector costs no allocation.
    static void readFile(const std::string& name, std::vector<unsigned char>& bytes);

    struct Decoded {
        std::vector<unsigned char> bytes;
        std::shared_ptr<const Bitmap> picture;
    };

    std::string m_programFolder;
    std::map<std::string, Decoded> m_decoded;
    std::vector<unsigned char> m_read;
};

} // namespace letrano::scan
