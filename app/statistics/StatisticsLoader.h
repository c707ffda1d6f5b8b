// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/statistics/StatisticsModule.h"

#include <QLibrary>

#include <memory>

namespace letrano::app {

// The program's side of the statistics: opens the module the first time a session is
// recorded or the history is asked for. A module that cannot be opened is said once a
// run in the error box; the sessions of that run are then not kept. What befalls the
// history while sessions are kept in the background goes to `tell`, which asks no
// answer of the user.
class StatisticsLoader final : public scan::SessionSink {
public:
    StatisticsLoader(QString moduleFolder, QString storePath, QDateTime programStart,
                     std::function<void(const std::string&)> report,
                     std::function<void(const std::string&)> tell);
    ~StatisticsLoader() override;
    StatisticsLoader(const StatisticsLoader&) = delete;
    StatisticsLoader& operator=(const StatisticsLoader&) = delete;

    void record(const scan::WritingSession& session) override;
    void showWindow(QWidget* parent, const QString& exportFolder);

private:
    StatisticsModule* module();

    QLibrary m_library;
    QString m_storePath;
    QDateTime m_programStart;
    std::function<void(const std::string&)> m_report;
    std::function<void(const std::string&)> m_tell;
    std::unique_ptr<StatisticsModule> m_module;
    bool m_failed = false;
};

} // namespace letrano::app
