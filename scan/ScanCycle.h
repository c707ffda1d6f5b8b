#pragma once

#include "scan/KeyboardState.h"
#include "scan/MaskFailureLatch.h"
#include "scan/MaskPictureLoader.h"
#include "scan/ScanOptions.h"
#include "scan/ScanTimers.h"

namespace letrano::scan {

// The scan step: moves the position on by one entry, with the jumps at the blanks,
// records the phase, loads the mask at a row selector, highlights and colours the
// keys, re-arms the case alternation and records whether a row selector is shown.
class ScanCycle {
public:
    ScanCycle(KeyboardState& keyboard, const ScanOptions& options, ScanTimers& timers,
              MaskPictureLoader& masks);

    void Timer1Timer();

private:
    // Moves the position on, with the jumps, and records the phase.
    void move();
    // The failure of the mask load, if it is to be reported.
    std::optional<std::string> loadMask(const std::string& picture);

    KeyboardState& m_keyboard;
    const ScanOptions& m_options;
    ScanTimers& m_timers;
    MaskPictureLoader& m_masks;
    MaskFailureLatch m_failures;
};

} // namespace letrano::scan
