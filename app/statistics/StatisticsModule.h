// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/WritingStats.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace letrano::app {

// What the statistics module gives the program: the history of writing sessions and
// its window. The module (Qt Charts, Qt SQL and the OpenGL libraries Charts brings) is
// opened only when a session is first recorded or the history first shown.
class StatisticsModule : public scan::SessionSink {
public:
    // Shows "Statistiques" over `parent` until the user closes it; its export starts in
    // `exportFolder`.
    virtual void showWindow(QWidget* parent, const QString& exportFolder) = 0;
};

// The module's one entry point, looked up by this name: the store's file, when the
// program started, and where its errors are shown.
using MakeStatisticsModule = StatisticsModule* (*)(const QString& path,
                                                    const QDateTime& programStart,
                                                    std::function<void(const std::string&)> report);
inline constexpr char kMakeStatisticsModule[] = "letrano_make_statistics_module";
// The module's file name in the program's modules folder.
inline constexpr char kStatisticsModuleFile[] = "letrano-statistiques.so";

} // namespace letrano::app
