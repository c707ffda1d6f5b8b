// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/SpeechWorker.h"

#include <QLocale>
#include <QTextToSpeech>

namespace letrano::app {

namespace {

constexpr const char* kEngine = "speechd";

} // namespace

SpeechWorker::SpeechWorker() = default;

SpeechWorker::~SpeechWorker() = default;

void SpeechWorker::start() {
    const QString missing = startEngine();
    if (!missing.isEmpty())
        m_engine.reset();
    emit started(missing);
    emit answered();
}

QString SpeechWorker::startEngine() {
    if (!QTextToSpeech::availableEngines().contains(QString::fromLatin1(kEngine)))
        return QStringLiteral(
            "Pas de synthèse vocale : le service speech-dispatcher n'est pas installé");
    m_engine = std::make_unique<QTextToSpeech>(QString::fromLatin1(kEngine));
    if (m_engine->state() == QTextToSpeech::Error)
        return QStringLiteral("La synthèse vocale ne répond pas");
    // Chosen explicitly: under another session language the engine would pick a
    // voice that cannot say French.
    bool hasFrench = false;
    for (const QLocale& locale : m_engine->availableLocales())
        hasFrench = hasFrench || locale.language() == QLocale::French;
    if (!hasFrench)
        return QStringLiteral("Pas de voix française pour la synthèse vocale");
    m_engine->setLocale(QLocale(QLocale::French, QLocale::France));
    connect(m_engine.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        // The silence that a cut-off leaves comes before the new text is heard: only
        // one after that is the end of what was asked.
        if (state == QTextToSpeech::Speaking && m_saying)
            m_heard = true;
        if (state == QTextToSpeech::Ready && m_saying && m_heard) {
            m_saying = false;
            emit finished();
        }
    });
    return {};
}

void SpeechWorker::say(const QString& text, unsigned requestRound) {
    if (current(requestRound)) {
        // A new text cuts off the last one, whose end is then no end.
        m_saying = false;
        m_engine->stop();
        m_heard = false;
        m_saying = true;
        m_engine->say(text);
    }
    emit answered();
}

void SpeechWorker::stop() {
    m_saying = false;
    if (m_engine)
        m_engine->stop();
    emit answered();
}

} // namespace letrano::app
