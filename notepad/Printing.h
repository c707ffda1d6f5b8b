// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/Fonts.h"
#include "notepad/Notepad.h"
#include "notepad/Printer.h"

namespace letrano::notepad {

// Where the lines go on the page, in printer device units.
inline constexpr int kPrintLeft = 300;
inline constexpr int kPrintTop = 300;
inline constexpr int kPrintLinePitch = 94;

// Prints the notepad's display lines on one portrait page in the notepad font's
// name and size; the printer's orientation is restored whatever happens, and a job
// that fails while drawing is cancelled.
void printNotepad(Notepad& notepad, const FontChoice& font, Printer& printer);

} // namespace letrano::notepad
