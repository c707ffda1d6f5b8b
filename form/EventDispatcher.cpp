// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/EventDispatcher.h"

#include "core/ErrorText.h"
#include "core/Failure.h"
#include "core/TimerSchedule.h"

namespace letrano::form {

// Sends window events and timer firings through one dispatch, which contains a handler's failure
// and then lets the form finish the event; the timer methods wrap each firing so that it counts as
// an event of its own.
EventDispatcher::EventDispatcher(MainForm& form, ErrorBox& errors)
    : m_form(form), m_errors(errors) {}

void EventDispatcher::dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Failure& failure) {
        m_errors.showError(errorBoxText(failure.what()));
    } catch (const SilentAbort&) {
    }
    // Reached after a caught failure too, so key presses queued before the handler stopped are
    // still dealt with.
    m_form.afterEvent();
}

void EventDispatcher::runTimersUntil(std::int64_t until) {
    // The schedule keeps a span of this list, so the list must outlive the run.
    const auto timers = m_form.timers().all();
    TimerSchedule(m_form.clock(), timers).runUntil(until, [this](std::size_t index) {
        dispatch([this, index] { m_form.fireTimer(index); });
    });
}

void EventDispatcher::catchUpTimers(std::int64_t now, const std::function<void()>& beforeFiring) {
    const auto timers = m_form.timers().all();
    TimerSchedule(m_form.clock(), timers).catchUp(now, [&](std::size_t index) {
        beforeFiring();
        dispatch([this, index] { m_form.fireTimer(index); });
    });
}

} // namespace letrano::form
