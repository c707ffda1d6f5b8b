// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/KeyPress.h"

namespace letrano::notepad {

// What the editing primitives need from the window around the notepad.
class EditorHost {
public:
    virtual ~EditorHost() = default;
    virtual void focusNotepad() = 0;
    // Queued in the window system's input: delivered after the current event, to
    // whichever control has the keyboard focus then.
    virtual void queueKeyPress(KeyPress key) = 0;
};

} // namespace letrano::notepad
