// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace letrano::app {

// Whether a screen reader runs, as the accessibility bus says in its ScreenReaderEnabled
// property (org.a11y.Bus on the session bus), which the desktop sets as it starts or
// stops the reader. Until the bus answers, and without one, none runs.
class ScreenReaderWatch : public QObject {
    Q_OBJECT
public:
    explicit ScreenReaderWatch(QObject* parent = nullptr);

    bool running() const { return m_running; }
    // Takes `running` as the answer and stops listening to the bus: the widget tests say
    // what runs.
    void suppose(bool running);

signals:
    void changed();

private slots:
    void propertiesChanged(const QDBusMessage& message);

private:
    void ask();
    void answered(QDBusPendingCallWatcher* call);
    void take(bool running);

    bool m_running = false;
    bool m_listening = true;
};

} // namespace letrano::app
