// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/statistics/StatisticsStore.h"

#include "app/statistics/OptionCaptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace letrano::app {

namespace {

// Keeps writing sessions as rows of one SQLite table and hands them back as a sorted list, as CSV
// text or as figures by day. A session comes in through record(), which has ready() open or create
// the file, then lets write() update or insert a row within a transaction; when that fails,
// setAside() renames the file so that the next opening starts an empty one. Reading uses
// open(false), which leaves an absent file absent. The methods share one named Qt connection and
// remember the last session recorded, so that recording it again can replace its row.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, start TEXT NOT NULL, "
    "end TEXT NOT NULL, chars INTEGER, words INTEGER, presses INTEGER, ignored INTEGER, "
    "erases INTEGER, speed INTEGER, options TEXT)";
// The ready phrases' count is a column of its own, added by the first session that chose
// one: a history of a user who never ticked "Phrases" stays as earlier versions wrote it.
constexpr const char* kAddPhrases = "ALTER TABLE sessions ADD COLUMN phrases INTEGER DEFAULT 0";

// Qt::ISODate stops at whole seconds, so the milliseconds of a session's start and end are gone
// once it is read back.
QString isoTime(const QDateTime& time) { return time.toString(Qt::ISODate); }

// A field holding a comma, a quote or a line feed is wrapped in quotes. Inner quotes are doubled
// first, or the wrapping pair would be doubled too: a "b", c becomes "a ""b"", c".
QByteArray csvField(const QString& text) {
    QByteArray field = text.toUtf8();
    if (field.contains(',') || field.contains('"') || field.contains('\n')) {
        field.replace("\"", "\"\"");
        field = '"' + field + '"';
    }
    return field;
}

// The history tells when and how much its user wrote: nobody else reads it. Made, or
// narrowed from an earlier run's mode, before SQLite opens it, which gives its side
// files (journal, write-ahead log) the same mode. Whatever fails here fails again as
// SQLite opens the file, and is dealt with there.
void keepOwnerOnly(const QString& path) {
    // A read-only descriptor is enough for fstat and fchmod. O_NONBLOCK keeps the call from
    // waiting for a writer if the path is a FIFO.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return;
    struct stat status {};
    // Only a regular file open to group or others is changed, and no owner bit is added: 0644
    // shares 044 with 077 and becomes 0600, while 0444 becomes 0400.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 077) != 0)
        ::fchmod(fd, status.st_mode & 0600);
    ::close(fd);
}

} // namespace

// Touches no file. Qt keeps connections in a list for the whole program, by name, so the UUID
// gives each store one of its own.
StatisticsStore::StatisticsStore(QString path, QDateTime programStart,
                                 std::function<void(const std::string&)> report)
    : m_path(std::move(path)),
      m_connection(QStringLiteral("statistiques-") + QUuid::createUuid().toString()),
      m_programStart(std::move(programStart)), m_report(std::move(report)) {}

StatisticsStore::~StatisticsStore() { close(); }

void StatisticsStore::close() {
    if (QSqlDatabase::contains(m_connection)) {
        // The temporary handle ends with this statement, before removeDatabase, which warns about
        // a connection still in use. The false argument keeps Qt from opening the database just to
        // close it.
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
}

bool StatisticsStore::open(bool create) {
    if (m_open)
        return true;
    // Must come before keepOwnerOnly and db.open, which would both create the missing file.
    if (!create && !QFileInfo::exists(m_path))
        return false;
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
                          ? QSqlDatabase::database(m_connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    keepOwnerOnly(m_path);
    db.setDatabaseName(m_path);
    // Another run writing at the same moment is waited for a little, not failed at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open())
        return false;
    QSqlQuery query(db);
    // A file that is no database fails here, before anything is written to it.
    if (!query.exec(QString::fromLatin1(kCreate))) {
        db.close();
        return false;
    }
    // Read from the table at each opening, since the file may be an older history with the column
    // or a new one without it. The SQL in write() and sessions() is built from this flag.
    m_countsPhrases = db.record(QStringLiteral("sessions")).contains(QStringLiteral("phrases"));
    m_open = true;
    return true;
}

// A first failure moves the file away and tries once more on a free path. If that fails too, for
// instance in a folder that cannot be written, record() gives the session up.
bool StatisticsStore::ready() {
    if (open(true))
        return true;
    setAside(QStringLiteral("illisible"));
    return open(true);
}

// The connection is closed before the rename, so that the next open() starts on whatever is then
// at m_path. The remembered start is dropped because its row stays behind in the old file. The new
// name is the path, a dot, the reason and the time, as in ".illisible-20260302-090507".
void StatisticsStore::setAside(const QString& why) {
    close();
    m_lastStartMs.reset();
    const QString aside =
        m_path + QStringLiteral(".") + why + QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-HHmmss"));
    const bool moved = !QFileInfo::exists(m_path) || QFile::rename(m_path, aside);
    if (!m_reported) {
        m_reported = true;
        m_report(moved ? "statistiques illisibles mises de côté dans " +
                             QFileInfo(aside).fileName().toStdString() +
                             ", un nouvel historique commence"
                       : "statistiques non enregistrées dans " +
                             QFileInfo(m_path).fileName().toStdString());
    }
}

// A session recorded again replaces its row, unless the history was cleared since.
bool StatisticsStore::write(QSqlDatabase& db, const scan::WritingSession& session) {
    // An empty m_lastStartMs equals no start, so the first session, or the first after setAside(),
    // goes straight to the INSERT.
    const bool again = m_lastStartMs == session.startMs;
    if (session.counts.phrases > 0 && !m_countsPhrases) {
        QSqlQuery adding(db);
        if (!adding.exec(QString::fromLatin1(kAddPhrases)))
            return false;
        m_countsPhrases = true;
    }
    // The UPDATE is tried only for a repeated session, then the INSERT. After clear() the
    // remembered row is gone: the UPDATE succeeds but changes 0 rows, and the second pass inserts.
    // A statement that fails ends the write at once.
    for (const bool update : {true, false}) {
        if (update && !again)
            continue;
        QSqlQuery query(db);
        query.prepare(update ? QStringLiteral("UPDATE sessions SET start = ?, end = ?, chars = ?, "
                                              "words = ?, presses = ?, ignored = ?, erases = ?, "
                                              "speed = ?, options = ?%1 WHERE id = ?")
                                   .arg(m_countsPhrases ? QStringLiteral(", phrases = ?") : QString())
                             : QStringLiteral("INSERT INTO sessions (start, end, chars, words, "
                                              "presses, ignored, erases, speed, options%1) VALUES "
                                              "(?, ?, ?, ?, ?, ?, ?, ?, ?%2)")
                                   .arg(m_countsPhrases ? QStringLiteral(", phrases") : QString(),
                                        m_countsPhrases ? QStringLiteral(", ?") : QString()));
        // Values are bound by position, so this order must match both statements: nine values,
        // then phrases if the column exists, then the row id for the UPDATE alone, up to eleven.
        query.addBindValue(isoTime(m_programStart.addMSecs(session.startMs)));
        query.addBindValue(isoTime(m_programStart.addMSecs(session.endMs)));
        query.addBindValue(session.counts.chars);
        query.addBindValue(session.counts.words);
        query.addBindValue(session.counts.presses);
        query.addBindValue(session.counts.ignored);
        query.addBindValue(session.counts.erases);
        query.addBindValue(session.speed);
        query.addBindValue(QString::fromStdString(session.options));
        if (m_countsPhrases)
            query.addBindValue(session.counts.phrases);
        if (update)
            query.addBindValue(m_lastRow);
        if (!query.exec())
            return false;
        if (query.numRowsAffected() == 1) {
            m_lastRow = update ? m_lastRow : query.lastInsertId().toLongLong();
            return true;
        }
    }
    return false;
}

void StatisticsStore::record(const scan::WritingSession& session) {
    // Two tries at most, the second on the new file left by setAside().
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ready())
            return;
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.transaction();
        // write() may store the id of an inserted row before the commit fails; the former id is
        // put back then.
        const qint64 lastRow = m_lastRow;
        if (write(db, session) && db.commit()) {
            // Set only after the commit, so that a session that was rolled back is never taken for
            // one already stored.
            m_lastStartMs = session.startMs;
            return;
        }
        m_lastRow = lastRow;
        db.rollback();
        // Damaged or held by another past the wait: a new history, once.
        setAside(QStringLiteral("inutilisable"));
    }
}

std::vector<StatisticsStore::Row> StatisticsStore::sessions() {
    std::vector<Row> rows;
    if (!open(false))
        return rows;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Equal starts, possible with times in whole seconds, keep the order of their ids. The value()
    // indexes below follow this column list, with phrases last, at 9, when the column exists.
    if (!query.exec(QStringLiteral("SELECT start, end, chars, words, presses, ignored, erases, "
                                   "speed, options%1 FROM sessions ORDER BY start, id")
                        .arg(m_countsPhrases ? QStringLiteral(", phrases") : QString())))
        return rows;
    while (query.next()) {
        Row row;
        row.start = QDateTime::fromString(query.value(0).toString(), Qt::ISODate);
        row.end = QDateTime::fromString(query.value(1).toString(), Qt::ISODate);
        row.counts.chars = query.value(2).toInt();
        row.counts.words = query.value(3).toInt();
        row.counts.presses = query.value(4).toInt();
        row.counts.ignored = query.value(5).toInt();
        row.counts.erases = query.value(6).toInt();
        row.speed = query.value(7).toInt();
        row.options = query.value(8).toString();
        if (m_countsPhrases)
            row.counts.phrases = query.value(9).toInt();
        rows.push_back(row);
    }
    return rows;
}

bool StatisticsStore::clear() {
    if (!open(false))
        return true;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // The table and its columns stay, so m_countsPhrases still holds. The remembered session is
    // kept as well; write() copes with its missing row.
    return query.exec(QStringLiteral("DELETE FROM sessions"));
}

QByteArray StatisticsStore::csv(const std::vector<Row>& rows) {
    const bool phrases = anyPhrases(rows);
    QByteArray out = "debut,fin,caracteres,mots,appuis,appuis_ignores,effacer,vitesse,options";
    out += phrases ? ",phrases\n" : "\n";
    for (const Row& row : rows) {
        // Same order as the header line. Only the times and the captions go through csvField, as
        // plain integers hold nothing to quote.
        QList<QByteArray> fields = {
            csvField(isoTime(row.start)),          csvField(isoTime(row.end)),
            QByteArray::number(row.counts.chars),  QByteArray::number(row.counts.words),
            QByteArray::number(row.counts.presses), QByteArray::number(row.counts.ignored),
            QByteArray::number(row.counts.erases), QByteArray::number(row.speed),
            csvField(optionCaptions(row.options))};
        if (phrases)
            fields.append(QByteArray::number(row.counts.phrases));
        out += fields.join(',') + '\n';
    }
    return out;
}

bool StatisticsStore::anyPhrases(const std::vector<Row>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const Row& row) { return row.counts.phrases > 0; });
}

std::vector<scan::DayFigures> StatisticsStore::days(const std::vector<Row>& rows) {
    std::vector<scan::RecordedSession> sessions;
    for (const Row& row : rows) {
        // A session belongs wholly to the day it started: from 23:50 to 00:10 it gives 1,200,000
        // ms to the first day and none to the next.
        sessions.push_back({row.start.date().toString(Qt::ISODate).toStdString(),
                            row.start.msecsTo(row.end), row.counts, row.speed});
    }
    return scan::dailyFigures(sessions);
}

} // namespace letrano::app
