// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/FileBytes.h"

#include <fstream>
#include <stdexcept>

namespace letrano::pictures {

// Replaces the file's contents with the bytes in a single binary write, so no line ending is
// translated.
void writeFileBytes(const std::vector<unsigned char>& bytes, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches a late failure.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace letrano::pictures
