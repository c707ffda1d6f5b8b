// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/Fonts.h"

#include <QColor>
#include <QFont>

namespace letrano::app {

// The core's font choice as Qt's font and colour, and back. A choice without a colour
// is an invalid QColor: the desktop's text colour.
QFont qtFont(const notepad::FontChoice& choice);
QColor qtColour(const notepad::FontChoice& choice);
notepad::FontChoice fontChoice(const QFont& font, const QColor& colour);

} // namespace letrano::app
