// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/statistics/StatisticsStore.h"

#include <QDialog>

class QChartView;
class QTableWidget;

namespace letrano::app {

// "Statistiques": the writing sessions by day on a chart (characters a minute, presses
// a character, the days the speed changed), the sessions in a table, "Exporter..." to
// a CSV file and "Effacer l'historique" after a confirmation.
class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(StatisticsStore& store, QWidget* parent);

    QTableWidget* table() const { return m_table; }
    QChartView* chart() const { return m_chart; }
    // Writes the CSV file; whether it could.
    bool exportTo(const QString& path);

private:
    void fill();
    void exportAsked();
    void clearAsked();

    StatisticsStore& m_store;
    QChartView* m_chart = nullptr;
    QTableWidget* m_table = nullptr;
};

} // namespace letrano::app
