// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/rate/RateFigures.h"
#include "tools/rate/RateOptions.h"
#include "tools/rate/Slips.h"
#include "tools/rate/TextToType.h"

#include <stdexcept>

namespace letrano::rate {

// The program showed an error box: what it measured is not what a user would see.
class ErrorShown : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A perfect switch user writes the text into a freshly started program; its presses
// slip as options.slip says.
RateFigures measure(const TextToType& text, const RateOptions& options);
// The same, its presses slipping as `slips` says.
RateFigures measure(const TextToType& text, const RateOptions& options, Slips slips);

} // namespace letrano::rate
