// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/CharModel.h"
#include "scan/KeyboardState.h"
#include "tools/rate/RateOptions.h"
#include "tools/rate/Slips.h"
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
    explicit CountingDriver(const RateOptions& options, Slips slips = {});

    // One scan step: Timer1 fires.
    void step();
    // One press of the switch, which may land a step late.
    void press();
    bool lastPressSlipped() const { return m_slipped; }
    int slips() const { return m_slips.count(); }
    // Whether "parcours" runs the browsing caret, which stops the scan.
    bool browsing() { return m_runner.form().timers().timer4.enabled(); }
    // Lets the browsing caret run to the end of the text; the time waited counts as the
    // scan steps it lasts.
    void browseToEnd();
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
    std::int64_t steps() const { return m_steps + m_browseSteps; }
    // Those of the steps that were waits for the browsing caret.
    std::int64_t browseSteps() const { return m_browseSteps; }
    std::int64_t presses() const { return m_presses; }
    // What the driver wrote of the error boxes shown: nothing in a run that goes well.
    std::string errorsShown() const;

private:
    // One step of the browsing caret: Timer4 fires.
    void browseStep();

    replay::AlwaysLoadedMasks m_masks;
    std::ostringstream m_seen;
    replay::ReplayRunner m_runner;
    std::optional<predict::CharModel> m_charModel;
    Slips m_slips;
    bool m_slipped = false;
    std::int64_t m_steps = 0;
    std::int64_t m_presses = 0;
    std::int64_t m_browseMs = 0;
    std::int64_t m_browseSteps = 0;
};

} // namespace letrano::rate
