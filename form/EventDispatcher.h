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
    // Advances the clock to `until`, firing every timer that comes due, each firing
    // one event.
    void runTimersUntil(std::int64_t until);

private:
    MainForm& m_form;
    ErrorBox& m_errors;
};

} // namespace letrano::form
