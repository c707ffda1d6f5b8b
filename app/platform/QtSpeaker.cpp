// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/QtSpeaker.h"

#include "app/platform/SpeechWorker.h"

#include <QThread>

#include <vector>

namespace letrano::app {

namespace {

// How long the end of the program waits for the service to let its thread go.
constexpr int kEndWaitMs = 500;

// Threads held by a speech service that never answered: the process's end stops them.
// Kept here, never freed, so that nothing counts them as lost.
std::vector<QObject*>& leftThreads() {
    static auto* left = new std::vector<QObject*>;
    return *left;
}

} // namespace

QtSpeaker::QtSpeaker(QObject* parent) : QObject(parent) {}

QtSpeaker::~QtSpeaker() {
    if (!m_thread)
        return;
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(kEndWaitMs))) {
        delete m_thread;
        return;
    }
    leftThreads().push_back(m_thread);
    leftThreads().push_back(m_worker);
}

void QtSpeaker::start() const {
    if (m_thread)
        return;
    m_thread = new QThread;
    m_worker = new SpeechWorker;
    m_worker->moveToThread(m_thread);
    // The engine goes on its own thread, as the thread ends.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    auto* self = const_cast<QtSpeaker*>(this);
    connect(m_worker, &SpeechWorker::started, self, [self](const QString& missing) {
        if (!missing.isEmpty())
            self->m_missing = missing.toStdString();
        self->m_toTell = true;
    });
    connect(m_worker, &SpeechWorker::answered, self, &QtSpeaker::requestAnswered);
    connect(m_worker, &SpeechWorker::finished, self, &QtSpeaker::finished);
    m_thread->start();
    post([](SpeechWorker& worker) { worker.start(); });
}

template <typename Request> void QtSpeaker::post(Request request) const {
    ++m_waiting;
    SpeechWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, request] { request(*worker); }, Qt::QueuedConnection);
}

void QtSpeaker::requestAnswered() {
    --m_waiting;
    if (m_waiting > 0 || !m_toTell)
        return;
    m_toTell = false;
    m_dropped = false;
    emit answered();
}

std::optional<std::string> QtSpeaker::unavailable() const {
    start();
    return m_missing;
}

void QtSpeaker::say(const std::string& text) {
    start();
    if (m_missing)
        return;
    const unsigned round = m_worker->round.load();
    post([text = QString::fromStdString(text), round](SpeechWorker& worker) {
        worker.say(text, round);
    });
}

void QtSpeaker::stop() {
    if (m_thread && !m_missing)
        post([](SpeechWorker& worker) { worker.stop(); });
}

void QtSpeaker::dropWaiting() {
    if (!m_thread || m_dropped)
        return;
    m_dropped = true;
    m_toTell = true;
    ++m_worker->round;
    // Whatever the service was saying stops as soon as it answers.
    post([](SpeechWorker& worker) { worker.stop(); });
}

} // namespace letrano::app
