// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace letrano::app {

// Screen readers see every key, of the keyboard panel or the word strip, as a push
// button named by its accessible name. The key shown down, the scan's highlight, reads
// as focused and selected although the keyboard focus stays in the notepad or the scan
// box; a key the mask lies over reads as invisible. Installed once for the application,
// before any key is made.
void exposeKeysAsButtons();

} // namespace letrano::app
