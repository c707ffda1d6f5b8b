// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/Slips.h"

#include <utility>

namespace letrano::rate {

// The draws are their own, apart from those of the offers overlooked: slipping more or
// less leaves which offers a user misses as it was.
Slips::Slips(double probability, unsigned seed) : m_probability(probability) {
    std::seed_seq seeds{seed, 2u};
    m_draws.seed(seeds);
}

Slips Slips::firstAimedAt(Aim aim) {
    Slips slips;
    slips.m_aim = std::move(aim);
    return slips;
}

bool Slips::slips(const scan::KeyboardState& keyboard) {
    bool late = false;
    if (m_aim) {
        late = m_count == 0 && m_aim(keyboard);
    } else if (m_probability > 0) {
        late = std::uniform_real_distribution<double>(0, 1)(m_draws) < m_probability;
    }
    if (late)
        ++m_count;
    return late;
}

} // namespace letrano::rate
