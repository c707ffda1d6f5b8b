// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/SwitchSettings.h"

#include <array>
#include <string_view>
#include <variant>

namespace letrano::replay {

// The switch settings as the driver names them, in the order `extras` prints them:
// a flag is "on" or "off", a number runs from 0 to its highest.
struct SwitchField {
    std::string_view name;
    std::variant<bool scan::SwitchSettings::*, int scan::SwitchSettings::*> member;
    int highest = 0;
};

inline constexpr std::array<SwitchField, 6> kSwitchFields = {{
    {"clavier", &scan::SwitchSettings::keyboardSwitch},
    {"acceptation", &scan::SwitchSettings::acceptanceMs, scan::SwitchSettings::kMaxMs},
    {"antirebond", &scan::SwitchSettings::debounceMs, scan::SwitchSettings::kMaxMs},
    {"attente", &scan::SwitchSettings::firstItemWaitMs, scan::SwitchSettings::kMaxMs},
    {"pasapas", &scan::SwitchSettings::stepScanning},
    {"pause", &scan::SwitchSettings::pauseAfterRounds, scan::SwitchSettings::kMaxPauseRounds},
}};

} // namespace letrano::replay
