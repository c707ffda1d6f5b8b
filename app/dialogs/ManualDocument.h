// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/Document.h"

#include <QTextDocument>

namespace letrano::app {

// Writes the help document's paragraphs into `target` as a reader lays them out:
// headings at their levels, lists numbered or bulleted, framed notes, sizes, colours
// and the fixed-pitch font.
void writeManual(QTextDocument& target, const help::Document& manual);

} // namespace letrano::app
