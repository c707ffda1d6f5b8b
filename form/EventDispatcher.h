// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ErrorBox.h"
#include "form/MainForm.h"

#include <cstdint>
#include <functional>

namespace letrano::form {

// Runs each window event as the event loop does: a failure ends the handler and is
// shown in the error box, a silent abort shows nothing, and the key presses the
// handler queued are then delivered to the focused control.
class EventDispatcher {
public:
    EventDispatcher(MainForm& form, ErrorBox& errors);

    void dispatch(const std::function<void()>& handler);
    // Time passing: advances the clock to `until`, firing every timer that comes due
    // at each of its moments, each firing one event.
    void runTimersUntil(std::int64_t until);
    // The window at `now`: every timer due by then fires once, each firing one event;
    // `beforeFiring` runs ahead of each, so that a box a handler opens finds the
    // timers' wake-up set.
    void catchUpTimers(std::int64_t now, const std::function<void()>& beforeFiring);

private:
    MainForm& m_form;
    ErrorBox& m_errors;
};

} // namespace letrano::form
