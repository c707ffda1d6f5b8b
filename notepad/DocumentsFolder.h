// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace letrano::notepad {

// Where the open and save dialogs start: the folder Textes beside the program, or the
// program's own folder while Textes is missing, never wherever the program was
// started from.
std::string documentsFolder(const std::string& programFolder);

} // namespace letrano::notepad
