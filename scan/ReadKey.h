// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace letrano::scan {

// "lire", the key that reads the text aloud: while a voice option is ticked and the
// voice is there, the scan reaches it after "parcours", as the command row's last
// entry. Its position and button run on after the word strip's.
inline constexpr int kReadEntry = 74;
inline constexpr int kReadButton = 69;
inline constexpr int kBrowseEntry = 58; // "parcours"
inline constexpr const char* kReadCommand = "lire";

} // namespace letrano::scan
