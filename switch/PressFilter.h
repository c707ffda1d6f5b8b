// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/SwitchSettings.h"

#include <cstdint>
#include <optional>

namespace letrano::scan {

// Tells which presses of one switch count: a press held shorter than the acceptance
// time, or counted sooner than the debounce time after the last counted press, does
// nothing. Times are the clock's milliseconds.
class PressFilter {
public:
    enum class Outcome { Counted, Ignored, Waiting };

    explicit PressFilter(const SwitchSettings& settings) : m_settings(settings) {}

    // The switch goes down. A press that acts as it begins (a key, a double-click)
    // counts at once when no acceptance time is set; otherwise it waits for its release.
    Outcome pressed(std::int64_t now, bool actsAtPress);
    // The switch comes up: whether the press it ends counts now, is ignored, or there
    // was none waiting.
    Outcome released(std::int64_t now);

private:
    Outcome counts(std::int64_t now);

    const SwitchSettings& m_settings;
    std::optional<std::int64_t> m_downAt;
    std::optional<std::int64_t> m_lastCounted;
};

} // namespace letrano::scan
