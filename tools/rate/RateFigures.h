// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace letrano::rate {

// What a measure found.
struct RateFigures {
    std::size_t characters = 0;
    std::int64_t steps = 0;
    std::int64_t presses = 0;
    int stepInterval = 0; // milliseconds
    int speed = 0;
    bool exact = false;
    std::string untypable; // Windows-1252 bytes, each character once
    // Characters typed wrong and erased again: none from a user who knows the keyboard.
    int unplannedErasures = 0;
    // Presses that landed one step late, and the steps of those steps spent waiting
    // for the browsing caret that "parcours", pressed for "verrou", set off.
    int slips = 0;
    std::int64_t browseSteps = 0;
    // Where the steps went: to the keys, to the words of the strip (with their repair),
    // to the probable letters.
    std::int64_t keySteps = 0;
    std::int64_t wordSteps = 0;
    std::int64_t letterSteps = 0;
};

// The figures on one line, the ratios with two decimals:
// chars=... steps=... presses=... steps/char=... presses/char=... s/char=... speed=...
// exact=yes|no untypable="..."
std::string rateLine(const RateFigures& figures);
// Where the steps went: where keys=... words=... letters=...
std::string whereLine(const RateFigures& figures);

} // namespace letrano::rate
