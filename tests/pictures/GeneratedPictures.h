// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "masks/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace letrano::pictures::testing {

using Bytes = std::vector<unsigned char>;

// The committed pictures, which the generator must reproduce.
std::filesystem::path committedFolder();

// The generator's output, written once per test run into a fresh temporary folder
// that is removed when the tests end.
class GeneratedPictures {
public:
    static const GeneratedPictures& instance();

    const std::filesystem::path& folder() const { return m_folder; }
    const std::vector<std::string>& names() const { return m_names; }

    Bytes bytes(const std::string& name) const;
    // Decoded the way the window reads a picture: alpha 0 on the transparent colour.
    scan::Bitmap decoded(const std::string& name) const;

    GeneratedPictures(const GeneratedPictures&) = delete;
    GeneratedPictures& operator=(const GeneratedPictures&) = delete;
    ~GeneratedPictures();

private:
    GeneratedPictures();

    std::filesystem::path m_folder;
    std::vector<std::string> m_names;
};

Bytes readFile(const std::filesystem::path& file);

// Little-endian fields of a BMP file.
std::uint32_t read16(const Bytes& bytes, std::size_t at);
std::uint32_t read32(const Bytes& bytes, std::size_t at);

inline bool isTransparent(std::uint32_t argb) {
    return (argb >> 24) == 0;
}
inline std::uint32_t rgbOf(std::uint32_t argb) {
    return argb & 0xFFFFFF;
}

} // namespace letrano::pictures::testing
