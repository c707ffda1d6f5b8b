// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "switch/SwitchInput.h"

namespace letrano::scan {

SwitchInput::SwitchInput(const ScanOptions& options, const Clock& clock, ScanCycle& cycle,
                         TextBrowsing& browsing, SwitchPress& press, Gestures& gestures,
                         Voice& voice, WritingStats& stats)
    : m_options(options), m_clock(clock), m_cycle(cycle), m_browsing(browsing), m_press(press),
      m_gestures(gestures), m_voice(voice), m_stats(stats), m_selectFilter(options.contacteur),
      m_stepFilter(options.contacteur) {}

void SwitchInput::selectDown() {
    // A click acts at its release, as the button's click always has.
    m_gestureHeld = false;
    counted(m_selectFilter.pressed(m_clock.now(), false));
}

void SwitchInput::selectUp() {
    if (counted(m_selectFilter.released(m_clock.now())))
        select(m_gestureHeld);
    m_gestureHeld = false;
}

void SwitchInput::doubleClickDown() {
    m_gestureHeld = true;
    if (counted(m_selectFilter.pressed(m_clock.now(), true))) {
        m_gestureHeld = false;
        select(true);
    }
}

// Outside step scanning the right button is no switch at all.
void SwitchInput::stepDown() {
    if (settings().stepScanning)
        counted(m_stepFilter.pressed(m_clock.now(), false));
}

void SwitchInput::stepUp() {
    if (settings().stepScanning && counted(m_stepFilter.released(m_clock.now())))
        step();
}

bool SwitchInput::counted(PressFilter::Outcome outcome) {
    if (outcome == PressFilter::Outcome::Counted)
        m_stats.pressed();
    else if (outcome == PressFilter::Outcome::Ignored)
        m_stats.ignored();
    return outcome == PressFilter::Outcome::Counted;
}

bool SwitchInput::stepsWith(SwitchKey key) const {
    return key == SwitchKey::Enter && settings().stepScanning;
}

bool SwitchInput::keyDown(SwitchKey key) {
    if (!settings().keyboardSwitch)
        return false;
    if (stepsWith(key)) {
        if (counted(m_stepFilter.pressed(m_clock.now(), true)))
            step();
    } else {
        m_gestureHeld = false;
        if (counted(m_selectFilter.pressed(m_clock.now(), true)))
            select(false);
    }
    return true;
}

bool SwitchInput::keyUp(SwitchKey key) {
    if (!settings().keyboardSwitch)
        return false;
    if (stepsWith(key))
        stepUp();
    else
        selectUp();
    return true;
}

void SwitchInput::select(bool gesture) {
    // The press that wakes a resting scan only wakes it; one made while the text is
    // read aloud only stops the reading.
    if (m_cycle.switchPressed() || m_voice.pressStopsReading())
        return;
    if (gesture)
        m_gestures.FormDblClick();
    else
        m_press.FormClick();
}

void SwitchInput::step() {
    if (m_browsing.browsing())
        m_browsing.Timer4Timer();
    else
        m_cycle.step();
}

} // namespace letrano::scan
