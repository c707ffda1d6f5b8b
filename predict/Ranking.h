// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/UserModel.h"

#include <cstdint>

namespace letrano::predict {

// Scores of the words offered, in powers of two of a frequency (see Predictor.h).

// One recent use is worth this many powers of two below the lexicon's top frequency:
// about the frequency of the 256th word of a lexicon that follows Zipf's law.
inline constexpr double kOneUseBelowTop = 8;

double lexiconScore(std::uint32_t frequency);

// How much a pair of written French weighs against the word's own frequency. A word's
// share of the previous word's followers, times the lexicon's total frequency, is the
// frequency the pair stands for; a mixture of the two models gives it this weight
// against the lexicon's. Measured with letrano-rate on texts the pairs were not counted
// from: 1 gives most of the gain and 4 a little more; beyond, the steps hardly move
// while pairs seen once in the counts would outrank more of this user's own words.
inline constexpr double kPairWeight = 4;

// The scores of the lexicon words that written French holds after one previous word.
class PairScore {
public:
    // totalAfter: the sum of the counts of the previous word's pairs.
    PairScore(std::uint64_t totalFrequency, std::uint64_t totalAfter);
    // log2(frequency + kPairWeight * totalFrequency * pairCount / totalAfter): never
    // below the word's lexicon score, and equal to it without a pair.
    double operator()(std::uint32_t frequency, std::uint32_t pairCount) const;

private:
    double m_perCount;
};

// The lexicon-like frequency this user's uses of a word stand for, at one time.
class UserScore {
public:
    UserScore(std::uint64_t clock, std::uint32_t topFrequency);
    double operator()(const UserWord& word) const;

private:
    // What the scores of all words share at this time, worked out once.
    double m_base;
};

} // namespace letrano::predict
