// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

namespace letrano::pictures {

// Writes the bytes to the file, replacing any file of that name; throws
// std::runtime_error when it cannot be written.
void writeFileBytes(const std::vector<unsigned char>& bytes, const std::filesystem::path& file);

} // namespace letrano::pictures
