// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/RateFigures.h"

#include "tools/replay/StateLines.h"

#include <cstdio>

namespace letrano::rate {

namespace {

std::string twoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

std::string rateLine(const RateFigures& figures) {
    // An empty text costs nothing per character.
    const double characters = figures.characters == 0 ? 1.0 : double(figures.characters);
    const double steps = double(figures.steps);
    std::string line = "chars=" + std::to_string(figures.characters);
    line += " steps=" + std::to_string(figures.steps);
    line += " presses=" + std::to_string(figures.presses);
    line += " steps/char=" + twoDecimals(steps / characters);
    line += " presses/char=" + twoDecimals(double(figures.presses) / characters);
    line += " s/char=" + twoDecimals(steps * figures.stepInterval / 1000.0 / characters);
    line += " speed=" + std::to_string(figures.speed);
    line += std::string(" exact=") + (figures.exact ? "yes" : "no");
    line += " untypable=" + replay::quotedText(figures.untypable);
    return line;
}

} // namespace letrano::rate
