// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "switch/Gestures.h"
#include "switch/PressFilter.h"
#include "scan/ScanCycle.h"
#include "scan/ScanOptions.h"
#include "switch/SwitchPress.h"
#include "scan/TextBrowsing.h"
#include "voice/Voice.h"
#include "stats/WritingStats.h"

namespace letrano::scan {

// The switches as the user works them: the select switch (the left button, Space, and
// Enter unless it steps) and, in step scanning, the step switch (the right button, or
// Enter). Each press goes through its switch's filter; one that counts wakes a resting
// scan, or stops the text being read aloud, or else acts: a click is the switch press, a double-click the gesture, a step
// moves the highlight or the browsing caret.
class SwitchInput {
public:
    SwitchInput(const ScanOptions& options, const Clock& clock, ScanCycle& cycle,
                TextBrowsing& browsing, SwitchPress& press, Gestures& gestures, Voice& voice,
                WritingStats& stats);

    void selectDown();
    void selectUp();
    // The second press of a quick pair: the gesture, not a click.
    void doubleClickDown();
    void stepDown();
    void stepUp();
    // Whether the key is taken as a switch (then nothing else gets it).
    bool keyDown(SwitchKey key);
    bool keyUp(SwitchKey key);

private:
    const SwitchSettings& settings() const { return m_options.contacteur; }
    // Which switch a key works: the step switch for Enter in step scanning.
    bool stepsWith(SwitchKey key) const;
    // Counts what the filter made of a press; whether it counted.
    bool counted(PressFilter::Outcome outcome);
    void select(bool gesture);
    void step();

    const ScanOptions& m_options;
    const Clock& m_clock;
    ScanCycle& m_cycle;
    TextBrowsing& m_browsing;
    SwitchPress& m_press;
    Gestures& m_gestures;
    Voice& m_voice;
    WritingStats& m_stats;
    PressFilter m_selectFilter;
    PressFilter m_stepFilter;
    // The select switch is held down for a double-click's gesture.
    bool m_gestureHeld = false;
};

} // namespace letrano::scan
