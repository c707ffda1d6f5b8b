// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace letrano::app {

// SIGTERM, SIGHUP and SIGINT, as the system, a closed terminal or the desktop's logout
// send them, turned into a signal on the event loop: a signal handler may only write
// to a pipe, and the program then ends at its own pace on its own thread.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    void endRequested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace letrano::app
