// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "notepad/Notepad.h"
#include "scan/ScanOptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace letrano::scan {

// What a writing session counted; never the text itself.
struct SessionCounts {
    int chars = 0;   // characters typed (a line break is one)
    int words = 0;   // words and marks chosen from the strip
    int presses = 0; // presses of the switches that counted
    int ignored = 0; // presses the switch settings turned down
    int erases = 0;  // "effacer" pressed
    int phrases = 0; // ready phrases chosen, typed or said

    bool any() const { return chars + words + presses + ignored + erases + phrases > 0; }
    bool operator==(const SessionCounts&) const = default;
};

// A session from its start to the close, or to its last activity before a pause of
// ten minutes; times are the clock's milliseconds.
struct WritingSession {
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    SessionCounts counts;
    int speed = 0;
    std::string options; // the added and first options in force, by their names
};

// Where sessions go, while the user keeps statistics. A session is recorded while it
// runs too, so that an unclean end loses little of it: recorded again with the same
// start, it replaces what was recorded of it.
class SessionSink {
public:
    virtual ~SessionSink() = default;
    virtual void record(const WritingSession& session) = 0;
};

// Counts the current session as the user writes, and hands each finished one with any
// activity to the sink.
class WritingStats {
public:
    static constexpr std::int64_t kIdleGapMs = 10 * 60 * 1000;

    struct InForce {
        int speed = 0;
        std::string options;
    };

    WritingStats(const Clock& clock, const notepad::Notepad& notepad,
                 std::function<InForce()> inForce);

    void useSink(SessionSink* sink) { m_sink = sink; }

    void pressed() { count(m_counts.presses); }
    void ignored() { count(m_counts.ignored); }
    void wordChosen() { count(m_counts.words); }
    void erased() { count(m_counts.erases); }
    // A ready phrase was chosen; one `typed` into the notepad counts as no typing.
    void phraseChosen(bool typed);
    // After every event: counts what the last edit of the notepad typed.
    void afterEvent();
    // The window closes: the session ends.
    void close();
    // The session so far goes to the sink, to be replaced as it goes on.
    void keep();

    const SessionCounts& current() const { return m_counts; }

private:
    void count(int& counter);
    // An activity now: after a long pause the last session ends and a new one begins.
    void activity();
    void endSession(std::int64_t at);
    void recordUntil(std::int64_t at);

    const Clock& m_clock;
    const notepad::Notepad& m_notepad;
    std::function<InForce()> m_inForce;
    SessionSink* m_sink = nullptr;
    SessionCounts m_counts;
    std::int64_t m_start;
    std::optional<std::int64_t> m_lastActivity;
    unsigned m_editsSeen = 0;
};

// The options in force, by their menu or driver names, for a session's record.
std::string optionsInForce(const ScanOptions& options);

} // namespace letrano::scan
