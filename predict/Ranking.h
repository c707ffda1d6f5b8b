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
