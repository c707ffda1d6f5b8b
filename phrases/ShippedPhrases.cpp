// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrases/ShippedPhrases.h"

namespace letrano::phrases {

std::vector<PhraseGroup> shippedPhrases() { return parsePhrases(shippedPhrasesText()).groups; }

} // namespace letrano::phrases
