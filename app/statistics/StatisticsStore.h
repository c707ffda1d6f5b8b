// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/DailyFigures.h"
#include "stats/WritingStats.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace letrano::app {

// The history of writing sessions in an SQLite file, written in transactions. A file
// that cannot be read or written (damaged, locked, not a database) is set aside under
// another name and a new history begins: only its past is lost, said once a run in the
// error box. Opened only once a session is recorded or the history is read.
class StatisticsStore : public scan::SessionSink {
public:
    struct Row {
        QDateTime start;
        QDateTime end;
        scan::SessionCounts counts;
        int speed = 0;
        QString options; // as recorded: the names of the options
    };

    // Times of the sessions count from `programStart`; `report` shows a line in the
    // error box.
    StatisticsStore(QString path, QDateTime programStart,
                    std::function<void(const std::string&)> report);
    ~StatisticsStore() override;
    StatisticsStore(const StatisticsStore&) = delete;
    StatisticsStore& operator=(const StatisticsStore&) = delete;

    void record(const scan::WritingSession& session) override;
    // The sessions, oldest first; none while there is no history.
    std::vector<Row> sessions();
    // Forgets every session; whether it could.
    bool clear();

    // The sessions as CSV (UTF-8, a header line, one session a line), their options by
    // their captions.
    static QByteArray csv(const std::vector<Row>& rows);
    // What the chart shows of them.
    static std::vector<scan::DayFigures> days(const std::vector<Row>& rows);
    // Whether any of them chose a ready phrase: only then are phrases shown and exported.
    static bool anyPhrases(const std::vector<Row>& rows);

private:
    bool open(bool create);
    bool ready();
    bool write(QSqlDatabase& db, const scan::WritingSession& session);
    void setAside(const QString& why);
    void close();

    QString m_path;
    QString m_connection;
    QDateTime m_programStart;
    std::function<void(const std::string&)> m_report;
    bool m_open = false;
    // Whether the history has the ready phrases' column yet.
    bool m_countsPhrases = false;
    bool m_reported = false;
    // The session last recorded, by its start, and its row: recorded again, it is
    // replaced.
    std::optional<std::int64_t> m_lastStartMs;
    qint64 m_lastRow = 0;
};

} // namespace letrano::app
