// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics module's entry point: its store and its window behind the interface
// the program knows.
#include "app/statistics/StatisticsModule.h"
#include "app/statistics/StatisticsStore.h"
#include "app/statistics/StatisticsWindow.h"

namespace letrano::app {
namespace {

class Statistics final : public StatisticsModule {
public:
    Statistics(const QString& path, const QDateTime& programStart,
               std::function<void(const std::string&)> report)
        : m_store(path, programStart, std::move(report)) {}

    void record(const scan::WritingSession& session) override { m_store.record(session); }

    void showWindow(QWidget* parent, const QString& exportFolder) override {
        StatisticsWindow window(m_store, exportFolder, parent);
        window.exec();
    }

private:
    StatisticsStore m_store;
};

} // namespace
} // namespace letrano::app

extern "C" Q_DECL_EXPORT letrano::app::StatisticsModule*
letrano_make_statistics_module(const QString& path, const QDateTime& programStart,
                               std::function<void(const std::string&)> report) {
    return new letrano::app::Statistics(path, programStart, std::move(report));
}
