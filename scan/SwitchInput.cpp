/*
 * Turns presses and releases of the mouse, the second switch and the keyboard into a choice, a
 * double-click gesture or a scan step. Each event passes with the clock's time through one of two
 * filters, one for choices and one for steps, and acts only when the filter accepts it. A flag
 * carries a double click from its press to its release.
 */
#include "scan/SwitchInput.h"

namespace letrano::scan {

SwitchInput::SwitchInput(const ScanOptions& options, const Clock& clock, ScanCycle& cycle,
                         TextBrowsing& browsing, SwitchPress& press, Gestures& gestures,
                         Voice& voice)
    : m_options(options), m_clock(clock), m_cycle(cycle), m_browsing(browsing), m_press(press),
      m_gestures(gestures), m_voice(voice), m_selectFilter(options.contacteur),
      m_stepFilter(options.contacteur) {}

void SwitchInput::selectDown() {
    // A click acts at its release, as the button's click always has.
    m_gestureHeld = false;
    m_selectFilter.pressed(m_clock.now(), false);
}

void SwitchInput::selectUp() {
    if (m_selectFilter.released(m_clock.now()))
        select(m_gestureHeld);
    m_gestureHeld = false;
}

// The flag is set before the filter is asked: a press accepted at once clears it and acts here,
// otherwise selectUp finds it and sends the gesture.
void SwitchInput::doubleClickDown() {
    m_gestureHeld = true;
    if (m_selectFilter.pressed(m_clock.now(), true)) {
        m_gestureHeld = false;
        select(true);
    }
}

void SwitchInput::stepDown() { m_stepFilter.pressed(m_clock.now(), false); }

void SwitchInput::stepUp() {
    if (m_stepFilter.released(m_clock.now()))
        step();
}

bool SwitchInput::stepsWith(SwitchKey key) const {
    return key == SwitchKey::Enter && settings().stepScanning;
}

bool SwitchInput::keyDown(SwitchKey key) {
    if (!settings().keyboardSwitch)
        return false;
    if (stepsWith(key)) {
        if (m_stepFilter.pressed(m_clock.now(), true))
            step();
    } else {
        // Keys share the filter and flag with the mouse, so an old double click must not colour
        // this press.
        m_gestureHeld = false;
        if (m_selectFilter.pressed(m_clock.now(), true))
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
    // stepUp also comes from the second switch, whatever the settings, so the mode is checked
    // here.
    if (!settings().stepScanning)
        return;
    if (m_browsing.browsing())
        m_browsing.Timer4Timer();
    else
        m_cycle.step();
}

} // namespace letrano::scan
