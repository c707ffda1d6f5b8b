// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/DocumentsFolder.h"

#include <filesystem>

namespace letrano::notepad {

std::string documentsFolder(const std::string& programFolder) {
    const std::filesystem::path textes = std::filesystem::path(programFolder) / "Textes";
    // With an error_code, is_directory does not throw: a folder that cannot be examined counts as
    // missing, and programFolder comes back unchanged.
    std::error_code ignored;
    return std::filesystem::is_directory(textes, ignored) ? textes.string() : programFolder;
}

} // namespace letrano::notepad
