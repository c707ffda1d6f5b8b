// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "core/Speaker.h"

#include <cstdint>
#include <optional>
#include <string>

namespace letrano::scan {

// Whether the voice can speak now, by the program's clock. A speech service that has
// left a question unanswered for a second counts as absent for now: what it was asked
// is dropped, and it is looked at again three seconds later, or as soon as it tells
// that it answers again. Looking never waits for the service.
class SpeakerWatch {
public:
    static constexpr std::int64_t kAnswerMs = 1000;
    static constexpr std::int64_t kLookAgainMs = 3000;

    explicit SpeakerWatch(const Clock& clock) : m_clock(clock) {}

    void use(Speaker& speaker) { m_speaker = &speaker; }
    Speaker* speaker() const { return m_speaker; }
    // Why nothing can be said now, or nothing when it can.
    std::optional<std::string> unavailable() const;
    // The service has told how it started, or that it answers again.
    void answered() { m_silentUntil.reset(); }

private:
    const Clock& m_clock;
    Speaker* m_speaker = nullptr;
    // When the question still unanswered at the last look was first seen.
    mutable std::optional<std::int64_t> m_waitingSince;
    // Absent for now until then.
    mutable std::optional<std::int64_t> m_silentUntil;
};

} // namespace letrano::scan
