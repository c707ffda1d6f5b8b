// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/MainForm.h"

#include <string>

namespace letrano::replay {

// "phrases": whether "phrases" is scanned, whether they are said, the current group,
// and what the page offers while it is up.
std::string phrasesLine(form::MainForm& form);

} // namespace letrano::replay
