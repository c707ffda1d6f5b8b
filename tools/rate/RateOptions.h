// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace letrano::rate {

// The options a measure runs with; the speed is the track bar's position.
struct RateOptions {
    bool predict = false;
    bool frequency = false;
    bool letters = false; // "Lettres probables"
    bool learn = false;
    // The character model ranks the words and gives the probable letters.
    bool model = false;
    // "Clavier adaptatif", by the character model; with `frequency` only.
    bool adaptive = false;
    int speed = 20;
    // How often the user misses an offered word or letter, 0 to 1, and the seed of
    // the draws that decide which.
    double overlook = 0;
    unsigned seed = 1;
    // How often a press lands one step late, 0 to 1, drawn from the same seed.
    double slip = 0;
};

} // namespace letrano::rate
