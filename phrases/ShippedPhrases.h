// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phrases/PhraseText.h"

#include <string_view>
#include <vector>

namespace letrano::phrases {

// The phrases the program comes with, resources/phrases-fr.txt built into it: what a
// user has before the helper makes the file of their own.
std::string_view shippedPhrasesText();
std::vector<PhraseGroup> shippedPhrases();

} // namespace letrano::phrases
