// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/statistics/StatisticsLoader.h"

namespace letrano::app {

// Loads a shared library on first use and forwards sessions and window requests to the object its
// entry point makes. Both calls go through module(), which keeps that object, or remembers a
// failed load so that later calls do nothing and report nothing more.
StatisticsLoader::StatisticsLoader(QString moduleFolder, QString storePath,
                                   QDateTime programStart,
                                   std::function<void(const std::string&)> report,
                                   std::function<void(const std::string&)> tell)
    : m_library(moduleFolder + QLatin1Char('/') + QLatin1String(kStatisticsModuleFile)),
      m_storePath(std::move(storePath)), m_programStart(std::move(programStart)),
      m_report(std::move(report)), m_tell(std::move(tell)) {}

// The module's objects go before the module could.
StatisticsLoader::~StatisticsLoader() = default;

StatisticsModule* StatisticsLoader::module() {
    if (m_module || m_failed)
        return m_module.get();
    // resolve() loads the library itself, so a null result covers both a file that cannot be
    // loaded and a missing entry point.
    const auto make =
        reinterpret_cast<MakeStatisticsModule>(m_library.resolve(kMakeStatisticsModule));
    if (make == nullptr) {
        m_failed = true;
        m_report("Les statistiques ne sont pas disponibles : impossible de charger \"" +
                 m_library.fileName().toStdString() + "\" (" +
                 m_library.errorString().toStdString() + ").");
        return nullptr;
    }
    // The raw pointer becomes owned here. Were it null, m_failed would stay false and the next
    // call would try again.
    m_module.reset(make(m_storePath, m_programStart, m_tell));
    return m_module.get();
}

void StatisticsLoader::record(const scan::WritingSession& session) {
    if (StatisticsModule* statistics = module())
        statistics->record(session);
}

void StatisticsLoader::showWindow(QWidget* parent, const QString& exportFolder) {
    if (StatisticsModule* statistics = module())
        statistics->showWindow(parent, exportFolder);
}

} // namespace letrano::app
