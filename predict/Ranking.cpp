// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/Ranking.h"

#include <algorithm>
#include <cmath>

namespace letrano::predict {

// Puts lexicon frequencies, written pairs and this user's uses on one base-2 logarithmic scale;
// the constructors work out once what many scores share.
double lexiconScore(std::uint32_t frequency) {
    return std::log2(static_cast<double>(frequency));
}

// The floor of 1 avoids dividing by zero; totals of 1000 and 50 make each count add 80.
PairScore::PairScore(std::uint64_t totalFrequency, std::uint64_t totalAfter)
    : m_perCount(kPairWeight * static_cast<double>(totalFrequency) /
                 static_cast<double>(std::max<std::uint64_t>(totalAfter, 1))) {}

double PairScore::operator()(std::uint32_t frequency, std::uint32_t pairCount) const {
    return std::log2(static_cast<double>(frequency) + m_perCount * static_cast<double>(pairCount));
}

// Holds the clock's part of the age; standing brings in each word's lastUse.
UserScore::UserScore(std::uint64_t clock, std::uint32_t topFrequency)
    : m_base(std::log2(static_cast<double>(topFrequency)) - kOneUseBelowTop -
             static_cast<double>(clock) / UserModel::kHalfLife) {}

double UserScore::operator()(const UserWord& word) const {
    return m_base + UserModel::standing(word.count, word.lastUse);
}

} // namespace letrano::predict
