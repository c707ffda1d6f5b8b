// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/QtSpeaker.h"

#include <QLocale>
#include <QTextToSpeech>

namespace letrano::app {

namespace {

constexpr const char* kEngine = "speechd";

} // namespace

QtSpeaker::QtSpeaker(QObject* parent) : QObject(parent) {}

QtSpeaker::~QtSpeaker() = default;

void QtSpeaker::start() const {
    if (m_started)
        return;
    m_started = true;
    if (!QTextToSpeech::availableEngines().contains(QString::fromLatin1(kEngine))) {
        m_missing = "Pas de synthèse vocale : le service speech-dispatcher n'est pas installé";
        return;
    }
    m_engine = std::make_unique<QTextToSpeech>(QString::fromLatin1(kEngine));
    if (m_engine->state() == QTextToSpeech::Error) {
        m_missing = "La synthèse vocale ne répond pas";
        m_engine.reset();
        return;
    }
    // Chosen explicitly: under another session language the engine would pick a
    // voice that cannot say French.
    const QLocale french(QLocale::French, QLocale::France);
    bool hasFrench = false;
    for (const QLocale& locale : m_engine->availableLocales())
        hasFrench = hasFrench || locale.language() == QLocale::French;
    if (!hasFrench) {
        m_missing = "Pas de voix française pour la synthèse vocale";
        m_engine.reset();
        return;
    }
    m_engine->setLocale(french);
    auto* self = const_cast<QtSpeaker*>(this);
    connect(m_engine.get(), &QTextToSpeech::stateChanged, self, [self](QTextToSpeech::State state) {
        // The silence that a cut-off leaves comes before the new text is heard: only
        // one after that is the end of what was asked.
        if (state == QTextToSpeech::Speaking && self->m_saying)
            self->m_heard = true;
        if (state == QTextToSpeech::Ready && self->m_saying && self->m_heard) {
            self->m_saying = false;
            emit self->finished();
        }
    });
}

std::optional<std::string> QtSpeaker::unavailable() const {
    start();
    return m_missing;
}

void QtSpeaker::say(const std::string& text) {
    start();
    if (!m_engine)
        return;
    // A new text cuts off the last one, whose end is then no end.
    m_saying = false;
    m_engine->stop();
    m_heard = false;
    m_saying = true;
    m_engine->say(QString::fromStdString(text));
}

void QtSpeaker::stop() {
    m_saying = false;
    if (m_engine)
        m_engine->stop();
}

} // namespace letrano::app
