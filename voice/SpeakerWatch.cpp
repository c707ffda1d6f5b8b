// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/SpeakerWatch.h"

namespace letrano::scan {

namespace {

constexpr const char* kSilent = "Pas de synthèse vocale pour l'instant : le service ne répond pas";

} // namespace

// Each call is also a look that moves the mutable marks. While m_silentUntil lies ahead, the
// speaker is not asked at all.
std::optional<std::string> SpeakerWatch::unavailable() const {
    if (!m_speaker)
        return "Aucune synthèse vocale";
    const std::int64_t now = m_clock.now();
    if (m_silentUntil && now < *m_silentUntil)
        return kSilent;
    m_silentUntil.reset();
    if (std::optional<std::string> missing = m_speaker->unavailable())
        return missing;
    if (!m_speaker->waiting()) {
        m_waitingSince.reset();
        return std::nullopt;
    }
    // Waiting counts from the look that first saw it: seen at 5000, the voice still passes at
    // 5999; a look at 6000 drops the question and stays silent until 9000.
    if (!m_waitingSince)
        m_waitingSince = now;
    if (now - *m_waitingSince < kAnswerMs)
        return std::nullopt;
    m_speaker->dropWaiting();
    m_silentUntil = now + kLookAgainMs;
    return kSilent;
}

} // namespace letrano::scan
