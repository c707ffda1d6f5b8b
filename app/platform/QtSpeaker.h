// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Speaker.h"

#include <QObject>

#include <optional>
#include <string>

class QThread;

namespace letrano::app {

class SpeechWorker;

// The desktop's speech service through Qt TextToSpeech and speech-dispatcher, in a
// French voice whatever the session's language. The engine starts at the first
// question asked of it, so a user without a voice option pays nothing at start-up.
// It works on a thread of its own (SpeechWorker): the window's thread only hands it
// requests and reads what it last answered, and never waits for it.
class QtSpeaker : public QObject, public Speaker {
    Q_OBJECT
public:
    explicit QtSpeaker(QObject* parent = nullptr);
    ~QtSpeaker() override;

    std::optional<std::string> unavailable() const override;
    bool waiting() const override { return m_waiting > 0; }
    void say(const std::string& text) override;
    void stop() override;
    void dropWaiting() override;

signals:
    // What was said has been said to its end (not cut off).
    void finished();
    // The service told how it started, or answers again after a silence.
    void answered();

private:
    void start() const;
    // Hands the worker a request, made on its thread.
    template <typename Request> void post(Request request) const;
    void requestAnswered();

    mutable QThread* m_thread = nullptr;
    mutable SpeechWorker* m_worker = nullptr;
    // Requests handed over and not answered yet, the start included.
    mutable int m_waiting = 0;
    std::optional<std::string> m_missing;
    // A start or a silence whose end the voice is told of, once all is answered.
    bool m_toTell = false;
    // What was asked is dropped already: a silence drops it once.
    bool m_dropped = false;
};

} // namespace letrano::app
