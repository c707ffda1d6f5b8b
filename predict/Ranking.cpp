// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/Ranking.h"

#include <cmath>

namespace letrano::predict {

double lexiconScore(std::uint32_t frequency) {
    return std::log2(static_cast<double>(frequency));
}

UserScore::UserScore(std::uint64_t clock, std::uint32_t topFrequency)
    : m_base(std::log2(static_cast<double>(topFrequency)) - kOneUseBelowTop -
             static_cast<double>(clock) / UserModel::kHalfLife) {}

// Adding standing completes log2(count) - (clock - lastUse) / kHalfLife. With a top frequency of
// 65536, a word used once just now scores 16 - 8 + 0 = 8, like a lexicon frequency of 256.
double UserScore::operator()(const UserWord& word) const {
    return m_base + UserModel::standing(word.count, word.lastUse);
}

} // namespace letrano::predict
