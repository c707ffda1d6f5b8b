// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/Measure.h"

#include "tools/rate/CountingDriver.h"
#include "tools/rate/PerfectUser.h"

#include <utility>

namespace letrano::rate {

// Runs one measure: a user writes the text through a counting driver, and the counts of both are
// gathered into the figures. This form only makes the slips from the options' rate and seed and
// hands them to the other. The figures are read once the writing is over, and an error shown on
// the way throws instead of returning them.
RateFigures measure(const TextToType& text, const RateOptions& options) {
    return measure(text, options, Slips(options.slip, options.seed));
}

RateFigures measure(const TextToType& text, const RateOptions& options, Slips slips) {
    CountingDriver driver(options, std::move(slips));
    PerfectUser user(driver, text, options);
    user.write();
    if (const std::string errors = driver.errorsShown(); !errors.empty())
        throw ErrorShown(errors);

    RateFigures figures;
    figures.characters = text.characters;
    figures.steps = driver.steps();
    figures.presses = driver.presses();
    figures.stepInterval = driver.stepInterval();
    figures.speed = options.speed;
    figures.untypable = user.untypable();
    figures.unplannedErasures = user.unplannedErasures();
    figures.slips = driver.slips();
    figures.browseSteps = driver.browseSteps();
    figures.keySteps = user.stepsSpent(PerfectUser::Spent::Keys);
    figures.wordSteps = user.stepsSpent(PerfectUser::Spent::Words);
    figures.letterSteps = user.stepsSpent(PerfectUser::Spent::Letters);
    // A character put in without the keys can leave the text equal byte for byte, so the untypable
    // ones are checked as well.
    figures.exact = user.untypable().empty() && driver.text() == text.bytes;
    return figures;
}

} // namespace letrano::rate
