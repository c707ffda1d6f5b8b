// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Speaker.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

class QTextToSpeech;

namespace letrano::app {

// The desktop's speech service through Qt TextToSpeech and speech-dispatcher, in a
// French voice whatever the session's language. The engine starts at the first
// question asked of it, so a user without a voice option pays nothing at start-up.
class QtSpeaker : public QObject, public Speaker {
    Q_OBJECT
public:
    explicit QtSpeaker(QObject* parent = nullptr);
    ~QtSpeaker() override;

    std::optional<std::string> unavailable() const override;
    void say(const std::string& text) override;
    void stop() override;

signals:
    // What was said has been said to its end (not cut off).
    void finished();

private:
    void start() const;

    mutable std::unique_ptr<QTextToSpeech> m_engine;
    mutable std::optional<std::string> m_missing;
    mutable bool m_started = false;
    // The voice is saying the last text asked for: its falling silent is its end.
    bool m_saying = false;
    bool m_heard = false;
};

} // namespace letrano::app
