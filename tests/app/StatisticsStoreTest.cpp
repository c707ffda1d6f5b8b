// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/statistics/StatisticsLoader.h"
#include "app/statistics/StatisticsStore.h"
#include "app/statistics/StatisticsWindow.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

namespace letrano::app {
namespace {

const QDateTime kStart(QDate(2026, 12, 14), QTime(9, 0));

scan::WritingSession session(std::int64_t startMin, std::int64_t endMin, int chars, int speed) {
    scan::WritingSession written{startMin * 60000, endMin * 60000, {}, speed, "Prdictiondemots1"};
    written.counts = {chars, 2, chars * 3, 1, 4};
    return written;
}

class StatisticsStoreTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("letrano-statistiques.sqlite")); }

    QTemporaryDir folder;
    std::vector<std::string> reports;
};

TEST_F(StatisticsStoreTest, RecordedSessionsComeBackAndExportAsCsv) {
    {
        StatisticsStore written(path(), kStart, [](const std::string&) {});
        EXPECT_TRUE(written.sessions().empty());
        EXPECT_FALSE(QFile::exists(path())) << "reading made a history";
        written.record(session(0, 30, 90, 10));
        written.record(session(24 * 60, 24 * 60 + 20, 40, 12));
    }
    StatisticsStore read(path(), kStart, [](const std::string&) {});
    const std::vector<StatisticsStore::Row> rows = read.sessions();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].start, kStart);
    EXPECT_EQ(rows[0].end, kStart.addSecs(30 * 60));
    EXPECT_EQ(rows[0].counts, (scan::SessionCounts{90, 2, 270, 1, 4}));
    EXPECT_EQ(rows[1].speed, 12);
    EXPECT_EQ(rows[1].options, QStringLiteral("Prdictiondemots1"));
    const QList<QByteArray> lines = StatisticsStore::csv(rows).split('\n');
    EXPECT_EQ(lines[0], "debut,fin,caracteres,mots,appuis,appuis_ignores,effacer,vitesse,options");
    EXPECT_EQ(lines[1], "2026-12-14T09:00:00,2026-12-14T09:30:00,90,2,270,1,4,10,Prdictiondemots1");
    const std::vector<scan::DayFigures> days = StatisticsStore::days(rows);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_DOUBLE_EQ(days[0].charsPerMinute, 3.0);
    EXPECT_TRUE(days[1].speedChanged);

    EXPECT_TRUE(read.clear());
    EXPECT_TRUE(read.sessions().empty());
}

// The history is its user's alone: a new one, and one an earlier run left readable.
TEST_F(StatisticsStoreTest, OnlyItsOwnerReadsTheHistory) {
    const mode_t umaskBefore = ::umask(022);
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    {
        StatisticsStore store(path(), kStart, [](const std::string&) {});
        store.record(session(0, 10, 20, 10));
    }
    EXPECT_EQ(QFile::permissions(path()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              ownerOnly);
    QFile::setPermissions(path(), ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    {
        StatisticsStore store(path(), kStart, [](const std::string&) {});
        store.record(session(20, 30, 20, 10));
        EXPECT_EQ(store.sessions().size(), 2u);
    }
    EXPECT_EQ(QFile::permissions(path()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              ownerOnly);
    ::umask(umaskBefore);
}

// A damaged history costs nothing but its past: it is set aside whole, a new one holds
// the next session, and the user hears of it once.
TEST_F(StatisticsStoreTest, ADamagedFileIsSetAsideAndANewHistoryBegins) {
    const QByteArray garbage(4096, '\x5a');
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    StatisticsStore damaged(path(), kStart, [this](const std::string& text) { reports.push_back(text); });
    damaged.record(session(0, 10, 20, 10));
    damaged.record(session(20, 30, 20, 10));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("mises de côté"), std::string::npos) << reports[0];
    EXPECT_EQ(damaged.sessions().size(), 2u);
    const QStringList aside =
        QDir(folder.path()).entryList({QStringLiteral("*.illisible-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(folder.filePath(aside.front()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
}

TEST_F(StatisticsStoreTest, TheWindowShowsTheSessionsAndExportsThem) {
    StatisticsStore history(path(), kStart, [](const std::string&) {});
    history.record(session(0, 30, 90, 10));
    StatisticsWindow window(history, nullptr);
    ASSERT_EQ(window.table()->rowCount(), 1);
    EXPECT_EQ(window.table()->item(0, 3)->text(), QStringLiteral("90"));
    const QString csv = folder.filePath(QStringLiteral("export.csv"));
    ASSERT_TRUE(window.exportTo(csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), StatisticsStore::csv(history.sessions()));
}

// The program reaches the store through the module it opens when first needed.
TEST_F(StatisticsStoreTest, TheProgramRecordsThroughTheModule) {
    {
        StatisticsLoader loader(QStringLiteral(LETRANO_MODULES), path(), kStart,
                                [this](const std::string& text) { reports.push_back(text); });
        loader.record(session(0, 30, 90, 10));
    }
    EXPECT_TRUE(reports.empty()) << reports.front();
    StatisticsStore read(path(), kStart, [](const std::string&) {});
    ASSERT_EQ(read.sessions().size(), 1u);
    EXPECT_EQ(read.sessions()[0].counts.chars, 90);
}

TEST_F(StatisticsStoreTest, AModuleThatCannotBeOpenedIsSaidOnceAndKeepsNothing) {
    StatisticsLoader loader(folder.filePath(QStringLiteral("nowhere")), path(), kStart,
                            [this](const std::string& text) { reports.push_back(text); });
    loader.record(session(0, 30, 90, 10));
    loader.record(session(40, 50, 10, 10));
    loader.showWindow(nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Les statistiques ne sont pas disponibles"), std::string::npos)
        << reports[0];
    EXPECT_NE(reports[0].find("letrano-statistiques.so"), std::string::npos) << reports[0];
    EXPECT_FALSE(QFile::exists(path()));
}

} // namespace
} // namespace letrano::app
