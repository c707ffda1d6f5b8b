// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/Document.h"

#include <string_view>

namespace letrano::help {

// Reads an RTF document in Windows-1252, as the help document is written, into the
// paragraphs a reader shows. It knows the part of RTF that word processors write for
// plain documents: paragraphs and their indents, spacing, alignment and boxes; bold,
// italic, sizes, colours and a fixed-pitch font; escaped bytes, \u characters and the
// control words that stand for a sign. Other control words are left out, never shown,
// as are the groups a reader does not see (font and colour tables, information, pictures).
//
// A paragraph whose first line hangs left of the others and starts with "•" or a number
// and a tab is a list item; a bold paragraph in a large size is a heading.
Document readRtf(std::string_view rtf);

} // namespace letrano::help
