// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Settings.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::settings {

// Font names longer than this are cut when read; the desktop's face names hold no more.
inline constexpr std::size_t kMaxFontNameLength = 31;

// The settings file beside the program: its path with the extension replaced by
// ".INI". The extension starts at the last "." that follows the last "/", "\" or ":";
// a name without one gets ".INI" appended.
std::string settingsPathFor(const std::string& executablePath);

// The settings stored at path. A missing or unreadable file, a missing key or a value
// that cannot be read gives the default, silently.
Settings readSettings(const std::string& path);

// Stores the eight settings at path, keeping every other line of an existing file.
// The new file is written beside the old one, flushed to disk and then put in its
// place, so a failure part way leaves the old file whole. Throws letrano::Failure
// "Impossible d'écrire dans <path>" when the file cannot be written; no temporary
// file is left behind.
void writeSettings(const std::string& path, const Settings& values);

// The keys of the section "Form", in the order they are written.
std::vector<std::string_view> settingsKeys();

} // namespace letrano::settings
