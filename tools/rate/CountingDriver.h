// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/CharModel.h"
#include "scan/KeyboardState.h"
#include "tools/rate/RateOptions.h"
#include "tools/replay/AlwaysLoadedMasks.h"
#include "tools/replay/ReplayRunner.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace letrano::rate {

// The program run by the headless driver, started with no settings or word file and
// the measure's options, with its scan steps and switch presses counted.
class CountingDriver {
public:
    explicit CountingDriver(const RateOptions& options);

    // One scan step: Timer1 fires.
    void step();
    // One press of the switch.
    void press();
    // Text put into the notepad at its end without the keyboard.
    void putIn(std::string_view bytes);

    const std::string& text() { return m_runner.form().notepad().text(); }
    const scan::KeyboardState& keyboard() { return m_runner.form().keyboard(); }
    // The strip the program would offer after `before`.
    scan::WordStrip stripAfter(std::string_view before) {
        return m_runner.form().words().stripFor(before);
    }
    // The scan interval in milliseconds.
    int stepInterval() { return m_runner.form().timers().timer1.interval(); }
    std::int64_t steps() const { return m_steps; }
    std::int64_t presses() const { return m_presses; }
    // What the driver wrote of the error boxes shown: nothing in a run that goes well.
    std::string errorsShown() const;

private:
    replay::AlwaysLoadedMasks m_masks;
    std::ostringstream m_seen;
    replay::ReplayRunner m_runner;
    std::optional<predict::CharModel> m_charModel;
    std::int64_t m_steps = 0;
    std::int64_t m_presses = 0;
};

} // namespace letrano::rate
