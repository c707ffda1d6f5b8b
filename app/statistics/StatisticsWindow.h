// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/statistics/StatisticsStore.h"

#include <QDialog>
#include <QString>

class QChartView;
class QTableWidget;

namespace letrano::app {

// "Statistiques": the writing sessions by day on a chart (characters a minute, presses
// a character, the days the speed changed), the sessions in a table, "Exporter..." to
// a CSV file and "Effacer l'historique" after a confirmation.
class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // "Exporter..." starts in `exportFolder`, where the user keeps the documents.
    StatisticsWindow(StatisticsStore& store, QString exportFolder, QWidget* parent);

    QTableWidget* table() const { return m_table; }
    QChartView* chart() const { return m_chart; }
    // Writes the CSV file; whether it could.
    bool exportTo(const QString& path);

private:
    void fill();
    void keepAxisTitlesWhole();
    void exportAsked();
    void clearAsked();

    StatisticsStore& m_store;
    QString m_exportFolder;
    QChartView* m_chart = nullptr;
    QTableWidget* m_table = nullptr;
};

} // namespace letrano::app
