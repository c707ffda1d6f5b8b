// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QTextToSpeech;

namespace letrano::app {

// The Qt TextToSpeech engine on a thread of its own, where every call into the speech
// service is made: one that does not answer holds this thread, never the window's.
// Each request is answered by `answered`, done or not; a text of an older round than
// `round` is dropped unsaid.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    SpeechWorker();
    ~SpeechWorker() override;

    void start();
    void say(const QString& text, unsigned requestRound);
    // Whatever round it comes from: a text dropped may be being said.
    void stop();

    // Raised by the window's thread when what was asked before is to be dropped.
    std::atomic<unsigned> round{0};

signals:
    // How the start went: why there is no voice, or empty when there is one.
    void started(const QString& missing);
    void answered();
    // What was said has been said to its end (not cut off).
    void finished();

private:
    QString startEngine();
    bool current(unsigned requestRound) const { return m_engine && requestRound == round.load(); }

    std::unique_ptr<QTextToSpeech> m_engine;
    // The voice is saying the last text asked for: its falling silent is its end.
    bool m_saying = false;
    bool m_heard = false;
};

} // namespace letrano::app
