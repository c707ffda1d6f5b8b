// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/CharModel.h"
#include "scan/KeyLayout.h"

#include <array>

namespace letrano::adaptive {

using KeyWeights = std::array<double, scan::kCharacterKeyCount>;

// The share of what comes next that each key of the frequency keyboard's letters
// (in the order of scan::kFrequencyLetters) would type: both its faces, so that the
// order does not change with the case; the dead key also what it composes that no key
// types, and the signs key what only its page types.
KeyWeights keyWeights(const predict::CharModel::Distribution& next);

// The frequency keyboard's letters laid out for what comes next: the likeliest on the
// key the scan reaches first, then on along the keys by their steps from the rest
// blank; keys alike keep the frequency keyboard's order.
scan::KeyLayout layoutFor(const predict::CharModel::Distribution& next);

} // namespace letrano::adaptive
