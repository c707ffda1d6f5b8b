// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/KeyboardState.h"

#include <functional>
#include <random>

namespace letrano::rate {

// Which presses of the switch land one step late, on the entry after the one meant, as
// happens to people: each with a probability drawn from a seed, or, for a test, the
// first press aimed at an entry it picks.
class Slips {
public:
    using Aim = std::function<bool(const scan::KeyboardState& aimedAt)>;

    // No press slips.
    Slips() = default;
    Slips(double probability, unsigned seed);
    static Slips firstAimedAt(Aim aim);

    // Whether the press now aimed at what `keyboard` highlights lands late.
    bool slips(const scan::KeyboardState& keyboard);
    int count() const { return m_count; }

private:
    double m_probability = 0;
    std::mt19937 m_draws;
    Aim m_aim;
    int m_count = 0;
};

} // namespace letrano::rate
