// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/CharModel.h"
#include "predict/NextLetters.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::predict {

// The characters likeliest next after `before` (the whole text before the caret) by
// the character model, best first, at most `count`: each a small letter taking the
// probability of its capital too, or a sign (the space, "'", ".", ","...); the line
// break, which has its own key, is left out.
// The user's counts, if given, add to the model's in each of these.
std::vector<NextLetters::Letter> modelLetters(const CharModel& model, std::string_view before,
                                              std::size_t count, const UserLetters* user = nullptr);

// The probability that `rest` is written next after `before`.
double modelProbability(const CharModel& model, std::string_view before, std::string_view rest,
                        const UserLetters* user = nullptr);

// Puts the first `ranked` of `words`, offered in this order for the word typed at the
// end of `before` (its last `typed` bytes), in order of the model's probability of the
// rest of each word and the space after it, each place down the offer's order counting
// against it; those spelt as typed, accents included, stay first.
void rankByModel(const CharModel& model, std::string_view before, std::size_t typed,
                 std::vector<std::string>& words, std::size_t ranked,
                 const UserLetters* user = nullptr);

} // namespace letrano::predict
