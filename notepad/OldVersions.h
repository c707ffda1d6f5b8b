// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::notepad {

// The copy of a document's old version, kept in the program's data folder while the
// document is written over in place: "letrano.ANCIEN-lettre.txt", then
// "letrano.ANCIEN2-lettre.txt" and on while an older copy is still there.
std::string oldVersionName(std::string_view documentName, int attempt);
// The document's name in the name of such a copy, or nothing for any other name.
std::optional<std::string> documentOfOldVersion(std::string_view copyName);

// What the caption tells of the copies found at start (their full paths), or nothing
// when there are none.
std::string oldVersionsNotice(const std::vector<std::string>& copies);

} // namespace letrano::notepad
