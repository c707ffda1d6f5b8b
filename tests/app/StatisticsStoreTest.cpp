// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/statistics/OptionCaptions.h"
#include "app/statistics/StatisticsLoader.h"
#include "app/statistics/StatisticsStore.h"
#include "app/statistics/StatisticsWindow.h"
#include "app/window/MainWindow.h"
#include "notepad/DocumentsFolder.h"
#include "settings/ProgramPaths.h"
#include "tests/app/HandMovedTime.h"
#include "tests/app/OffscreenApplication.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "stats/WritingStats.h"

#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace letrano::app {
namespace {

// Checks the history of writing sessions from the SQLite file up to the windows that show it. The
// tests write sessions through a store into a temporary folder, then read them back as rows, as
// CSV, as daily figures or in the statistics window, and some go through the loaded module or the
// main window instead. The stores and loaders built here receive kStart, the date that minute 0 of
// a session stands for. Where a test reopens the same file, the first store lives in an inner
// block, so it is gone before the next one reads. The later tests share a fixture whose history
// already holds one session.
const QDateTime kStart(QDate(2026, 12, 14), QTime(9, 0));

// Builds a session from minutes, which become milliseconds in 64 bits. The counts follow the order
// of the CSV columns: characters, words, presses, ignored presses, erasures. session(0, 30, 90,
// 10) runs from 0 to 1800000 ms with 90 characters, 2 words, 270 presses, 1 ignored and 4
// erasures, at speed 10. The count of phrases is left out, so a test that needs one sets it
// afterwards.
scan::WritingSession session(std::int64_t startMin, std::int64_t endMin, int chars, int speed) {
    scan::WritingSession written{startMin * 60000, endMin * 60000, {}, speed, "Prdictiondemots1"};
    written.counts = {chars, 2, chars * 3, 1, 4};
    return written;
}

// Gives each test its own folder, so no history passes from one test to another.
class StatisticsStoreTest : public ::testing::Test {
protected:
    // Names the file without making it: it exists once a store records or a test writes it by
    // hand.
    QString path() const { return folder.filePath(QStringLiteral("letrano-statistiques.sqlite")); }

    // Removed with its contents when the test ends. As a member of the base class it outlives the
    // store that the derived fixture keeps in it.
    QTemporaryDir folder;
    // Messages gathered by the callbacks of the tests that expect trouble, or that check there was
    // none.
    std::vector<std::string> reports;
};

TEST_F(StatisticsStoreTest, RecordedSessionsComeBackAndExportAsCsv) {
    {
        StatisticsStore written(path(), kStart, [](const std::string&) {});
        EXPECT_TRUE(written.sessions().empty());
        // Asking for the sessions of a history that does not exist gives an empty list and must
        // leave the disk untouched.
        EXPECT_FALSE(QFile::exists(path())) << "reading made a history";
        written.record(session(0, 30, 90, 10));
        // 24 * 60 minutes after kStart is 9:00 the next day, so the two sessions fall on two days
        // and give two daily figures below.
        written.record(session(24 * 60, 24 * 60 + 20, 40, 12));
    }
    // A second store on the same path proves that the rows come from the file and not from the
    // memory of the first.
    StatisticsStore read(path(), kStart, [](const std::string&) {});
    const std::vector<StatisticsStore::Row> rows = read.sessions();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].start, kStart);
    EXPECT_EQ(rows[0].end, kStart.addSecs(30 * 60));
    EXPECT_EQ(rows[0].counts, (scan::SessionCounts{90, 2, 270, 1, 4}));
    EXPECT_EQ(rows[1].speed, 12);
    // The row keeps the recorded name; the CSV below turns it into its caption.
    EXPECT_EQ(rows[1].options, QStringLiteral("Prdictiondemots1"));
    const QList<QByteArray> lines = StatisticsStore::csv(rows).split('\n');
    EXPECT_EQ(lines[0],
              "debut,fin,caracteres,mots,appuis,appuis_ignores,effacer,vitesse,options");
    // The literal is cut after \xA9 because a hexadecimal escape takes in the hexadecimal digits
    // that follow it, and the "d" of "diction" is one.
    EXPECT_EQ(lines[1],
              "2026-12-14T09:00:00,2026-12-14T09:30:00,90,2,270,1,4,10,Pr\xC3\xA9" "diction de mots");
    const std::vector<scan::DayFigures> days = StatisticsStore::days(rows);
    ASSERT_EQ(days.size(), 2u);
    // 90 characters in 30 minutes make 3 a minute. The second day is marked because its speed is
    // 12 where the first had 10.
    EXPECT_DOUBLE_EQ(days[0].charsPerMinute, 3.0);
    EXPECT_TRUE(days[1].speedChanged);

    EXPECT_TRUE(read.clear());
    EXPECT_TRUE(read.sessions().empty());
}

// Looks at the table through a connection of its own, so it sees the columns in the file whatever
// an open store believes. A file that cannot be opened gives false.
bool hasPhrasesColumn(const QString& path) {
    bool has = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "lue");
        db.setDatabaseName(path);
        has = db.open() && db.record(QStringLiteral("sessions")).contains(QStringLiteral("phrases"));
    }
    // Qt wants no QSqlDatabase left on a connection when it is removed, which is why db lives in
    // the inner block.
    QSqlDatabase::removeDatabase("lue");
    return has;
}

// A history an earlier version began, without the ready phrases' column, keeps its
// sessions and its columns while no phrase is chosen, and counts the phrases of the
// next sessions once one is.
TEST_F(StatisticsStoreTest, AnEarlierHistoryGainsThePhrasesCount) {
    {
        // The table is made with plain SQL, since a store would choose the columns itself. The
        // query and the connection's handle end with the block, before the connection is removed.
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "ancienne");
        old.setDatabaseName(path());
        ASSERT_TRUE(old.open());
        QSqlQuery query(old);
        ASSERT_TRUE(query.exec(QStringLiteral(
            "CREATE TABLE sessions (id INTEGER PRIMARY KEY, start TEXT NOT NULL, end TEXT NOT "
            "NULL, chars INTEGER, words INTEGER, presses INTEGER, ignored INTEGER, erases "
            "INTEGER, speed INTEGER, options TEXT)")));
        ASSERT_TRUE(query.exec(QStringLiteral(
            "INSERT INTO sessions (start, end, chars, words, presses, ignored, erases, speed, "
            "options) VALUES ('2026-12-14T09:00:00', '2026-12-14T09:30:00', 90, 2, 270, 1, 4, "
            "10, '')")));
        old.close();
    }
    QSqlDatabase::removeDatabase("ancienne");
    StatisticsStore store(path(), kStart, [](const std::string&) {});
    store.record(session(40, 50, 5, 10));
    // The column is added by the first session that counts a phrase, not by opening the file or
    // recording into it.
    EXPECT_FALSE(hasPhrasesColumn(path())) << "a session without phrases changed the history";
    scan::WritingSession withPhrases = session(60, 70, 5, 10);
    withPhrases.counts.phrases = 3;
    store.record(withPhrases);
    const std::vector<StatisticsStore::Row> rows = store.sessions();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(hasPhrasesColumn(path()));
    // The row written before the column existed reads back with 0 phrases, its other figures
    // unchanged.
    EXPECT_EQ(rows[0].counts, (scan::SessionCounts{90, 2, 270, 1, 4, 0}));
    EXPECT_EQ(rows[2].counts.phrases, 3);
    // The "phrases" heading appears because a session here has some; the export of the first test,
    // without phrases, stops at "options". The new column comes last, so the others keep their
    // places.
    const QByteArray csv = StatisticsStore::csv(rows);
    EXPECT_TRUE(csv.startsWith("debut,fin,caracteres,mots,appuis,appuis_ignores,effacer,vitesse,"
                               "options,phrases\n"));
    EXPECT_TRUE(csv.endsWith(",3\n"));
}

// The history is its user's alone: a new one, and one an earlier run left readable.
TEST_F(StatisticsStoreTest, OnlyItsOwnerReadsTheHistory) {
    // Under this mask a new file would normally be readable by everyone, so an owner-only result
    // has to come from the store and not from the settings of the machine. The mask belongs to the
    // whole process and is put back at the end.
    const mode_t umaskBefore = ::umask(022);
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    {
        StatisticsStore store(path(), kStart, [](const std::string&) {});
        store.record(session(0, 10, 20, 10));
    }
    // On Unix, Qt also reports what the current user may do, as separate flags; these are taken
    // out so that the owner, group and others remain to compare.
    EXPECT_EQ(QFile::permissions(path()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              ownerOnly);
    // Opens the existing file to the group and to others; the next store must close it again and
    // still keep the session already there.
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
    // An SQLite file starts with a fixed header, which these repeated bytes do not match, so the
    // file cannot be taken for a database.
    const QByteArray garbage(4096, '\x5a');
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    StatisticsStore damaged(path(), kStart, [this](const std::string& text) { reports.push_back(text); });
    damaged.record(session(0, 10, 20, 10));
    damaged.record(session(20, 30, 20, 10));
    // The first record meets the damage and reports it; the second goes into the new history and
    // has nothing to report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("mises de côté"), std::string::npos) << reports[0];
    EXPECT_EQ(damaged.sessions().size(), 2u);
    const QStringList aside =
        QDir(folder.path()).entryList({QStringLiteral("*.illisible-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(folder.filePath(aside.front()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The file is compared byte for byte, because setting it aside must not repair or shorten it.
    EXPECT_EQ(kept.readAll(), garbage);
}

TEST_F(StatisticsStoreTest, TheWindowShowsTheSessionsAndExportsThem) {
    StatisticsStore history(path(), kStart, [](const std::string&) {});
    history.record(session(0, 30, 90, 10));
    StatisticsWindow window(history, folder.path(), nullptr);
    ASSERT_EQ(window.table()->rowCount(), 1);
    // Column 3 holds the characters.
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
        // Both callbacks write to the same list, since here neither may say anything. The loader
        // ends with the block, before the file is read directly.
        StatisticsLoader loader(QStringLiteral(LETRANO_MODULES), path(), kStart,
                                [this](const std::string& text) { reports.push_back(text); },
                                [this](const std::string& text) { reports.push_back(text); });
        loader.record(session(0, 30, 90, 10));
    }
    EXPECT_TRUE(reports.empty()) << reports.front();
    StatisticsStore read(path(), kStart, [](const std::string&) {});
    ASSERT_EQ(read.sessions().size(), 1u);
    EXPECT_EQ(read.sessions()[0].counts.chars, 90);
}

// The modules' folder does not exist. Three calls need the module, two to record and one to show
// the window, yet a single message is expected. The two callbacks fill separate lists, which shows
// that this failure goes through the first and leaves the second silent.
TEST_F(StatisticsStoreTest, AModuleThatCannotBeOpenedIsSaidOnceAndKeepsNothing) {
    std::vector<std::string> told;
    StatisticsLoader loader(folder.filePath(QStringLiteral("nowhere")), path(), kStart,
                            [this](const std::string& text) { reports.push_back(text); },
                            [&told](const std::string& text) { told.push_back(text); });
    loader.record(session(0, 30, 90, 10));
    loader.record(session(40, 50, 10, 10));
    loader.showWindow(nullptr, folder.path());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Les statistiques ne sont pas disponibles"), std::string::npos)
        << reports[0];
    EXPECT_NE(reports[0].find("letrano-statistiques.so"), std::string::npos) << reports[0];
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(QFile::exists(path()));
}

// A history found damaged while the program keeps a session each minute is said in the
// caption: a box would stop everything until someone answers it, and the user has only
// the switch.
TEST_F(StatisticsStoreTest, TroubleWhileKeepingASessionIsSaidInTheCaptionWithoutABox) {
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
    }
    // The paths are set by hand so that the program finds the damaged history and its settings in
    // the temporary folder.
    settings::ProgramPaths paths;
    paths.resources = LETRANO_RESOURCES;
    paths.modules = LETRANO_MODULES;
    paths.dataFolder = folder.path().toStdString();
    paths.settingsFile = paths.dataFolder + "/letrano.INI";
    {
        // The block closes the file, and so writes it out, before the main window is built with
        // these settings.
        QFile settings(QString::fromStdString(paths.settingsFile));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Form]\r\nStatistiques=1\r\n");
    }
    FakeTime time;
    MainWindow window(testApplication(), paths, &time);
    window.show();
    bool boxShown = false;
    // A modal box would hold the test in its own event loop. The timer still fires in that loop,
    // notes the box and closes it, so the test fails instead of hanging.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&boxShown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            boxShown = true;
            modal->close();
        }
    });
    watch.start(5);
    window.run([&window] { window.form().notepad().typeText("a"); });
    // 61000 ms carries the clock past the minute after which the session is kept, and that is when
    // the damaged file is met.
    wakeAt(time, window, 61000);
    window.run([] {});
    QApplication::processEvents();
    EXPECT_FALSE(boxShown);
    EXPECT_NE(window.windowTitle().toStdString().find("statistiques illisibles mises de côté"),
              std::string::npos)
        << window.windowTitle().toStdString();
}

// The options of a session show as the menu and "Réglages du contacteur" name them.
struct Captions {
    // The names as the history keeps them, separated by spaces, some with a value after "=".
    const char* recorded;
    // The captions expected for them, separated by a comma and a space.
    const char* shown;
};

class OptionCaptionsTest : public ::testing::TestWithParam<Captions> {};

TEST_P(OptionCaptionsTest, ShowTheCaptionsTheUserKnows) {
    EXPECT_EQ(optionCaptions(QString::fromUtf8(GetParam().recorded)),
              QString::fromUtf8(GetParam().shown));
}

// A value moves inside its caption: "acceptation=300" becomes "Temps d'acceptation 300 ms". An
// empty list of options gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionCaptionsTest,
    ::testing::Values(Captions{"", ""},
                      Captions{"Rinitialiseraprschoix1 Prdictiondemots1",
                               "Réinitialiser après choix, Prédiction de mots"},
                      Captions{"Clavierparfrquence1 Echovocal1", "Clavier par fréquence, Écho vocal"},
                      Captions{"clavier pasapas",
                               "Contacteur clavier (Espace et Entrée), Balayage pas à pas"},
                      Captions{"acceptation=300 pause=3",
                               "Temps d'acceptation 300 ms, Pause après 3 tours"},
                      // A name from another version of the program stays as it was kept.
                      Captions{"CacheClavier1 Inconnu1", "Cache-Clavier, Inconnu1"}));

// Every option a session can record has its caption: none comes out as its name.
TEST(OptionCaptionsTest, EveryRecordedOptionHasACaption) {
    scan::ScanOptions all;
    all.activerDoubleClic = all.alternance = all.predictWords = all.frequencyKeyboard = true;
    all.auditoryScanning = all.voiceEcho = all.probableLetters = all.adaptiveKeyboard = true;
    all.contacteur = {true, 100, 150, 200, true, 2};
    const QString recorded = QString::fromStdString(scan::optionsInForce(all));
    const QStringList shown = optionCaptions(recorded).split(QStringLiteral(", "));
    const QStringList names = recorded.split(QLatin1Char(' '));
    // The lists are compared by position, so their lengths must agree first; this also relies on
    // no caption holding a comma followed by a space.
    ASSERT_EQ(shown.size(), names.size()) << recorded.toStdString();
    // A name without a caption passes through unchanged, as "Inconnu1" does above, so equality
    // here reveals a missing one.
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_NE(shown[i], names[i]);
}

// Starts each test with one recorded session whose options include a value, enough to fill one row
// and one day.
class StatisticsWindowTest : public StatisticsStoreTest {
protected:
    void SetUp() override {
        scan::WritingSession written = session(0, 30, 90, 10);
        written.options = "Rinitialiseraprschoix1 Prdictiondemots1 acceptation=300";
        history.record(written);
    }

    // Built after the base class's folder, which path() needs, and destroyed before it.
    StatisticsStore history{path(), kStart, [](const std::string&) {}};
};

TEST_F(StatisticsWindowTest, OptionsShowAsTheMenuNamesThemInTheTableAndTheExport) {
    const QString shown = QStringLiteral(
        "Réinitialiser après choix, Prédiction de mots, Temps d'acceptation 300 ms");
    StatisticsWindow window(history, folder.path(), nullptr);
    EXPECT_EQ(window.table()->item(0, 10)->text(), shown);
    // Column 5, the phrases, stays in the table but hidden, so the options remain at column 10.
    EXPECT_TRUE(window.table()->isColumnHidden(5)) << "phrases shown though none was chosen";
    const QString csv = folder.filePath(QStringLiteral("export.csv"));
    ASSERT_TRUE(window.exportTo(csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The captions hold commas, so the field is quoted and a plain split cuts it apart. Dropping
    // the first 8 fields, from "debut" to "vitesse", and joining the rest gives the quoted text
    // back.
    EXPECT_EQ(file.readAll().split('\n')[1].split(',').mid(8).join(','),
              ('"' + shown + '"').toUtf8());
    EXPECT_EQ(history.sessions()[0].options,
              QStringLiteral("Rinitialiseraprschoix1 Prdictiondemots1 acceptation=300"))
        << "the history keeps what it recorded";
}

// Returns the first series of that name, or null when there is none or when it is not a line.
QLineSeries* lineNamed(QChart* chart, const QString& name) {
    for (QAbstractSeries* series : chart->series()) {
        if (series->name() == name)
            return qobject_cast<QLineSeries*>(series);
    }
    return nullptr;
}

// One day draws no line: its figures show as points the user sees.
TEST_F(StatisticsWindowTest, OneDayOfHistoryShowsItsPoints) {
    StatisticsWindow window(history, folder.path(), nullptr);
    window.show();
    // The chart must be laid out before it is drawn and before values are turned into positions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QChart* chart = window.chart()->chart();
    const QImage drawn = window.chart()->grab().toImage();
    for (const char* name : {"Caractères par minute", "Appuis par caractère"}) {
        SCOPED_TRACE(name);
        QLineSeries* line = lineNamed(chart, QString::fromUtf8(name));
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->count(), 1);
        // The point goes from the series' values to the chart, then to the scene, then to the
        // view, whose pixels were grabbed. The series is passed along because each line has its
        // own vertical scale.
        const QPoint at =
            window.chart()->mapFromScene(chart->mapToScene(chart->mapToPosition(line->at(0), line)));
        // The day's two figures lie at the same height of their own axes: the point drawn
        // last covers the first.
        const QColor seen = drawn.pixelColor(at);
        EXPECT_TRUE(seen == lineNamed(chart, QStringLiteral("Caractères par minute"))->color() ||
                    seen == lineNamed(chart, QString::fromUtf8("Appuis par caractère"))->color())
            << seen.name().toStdString() << " at " << at.x() << "," << at.y();
    }
}

// The axes' titles show whole, at the size the window opens with and at the smallest
// the user can give it.
TEST_F(StatisticsWindowTest, AxisTitlesShowWholeAtAnySize) {
    StatisticsWindow window(history, folder.path(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const bool smallest : {false, true}) {
        SCOPED_TRACE(smallest ? "smallest" : "as opened");
        if (smallest) {
            // The window's minimum size stops the resize, which gives the smallest size allowed.
            // The events are then processed so that the chart is laid out again.
            window.resize(1, 1);
            QApplication::processEvents();
        }
        QChart* chart = window.chart()->chart();
        // Qt Charts draws an axis title as a text item and shortens the text when room is lacking,
        // so finding the full title among the visible items shows that it was not cut.
        QStringList texts;
        for (QGraphicsItem* item : window.chart()->scene()->items()) {
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                texts << text->toPlainText();
        }
        for (const QAbstractAxis* axis : chart->axes()) {
            EXPECT_TRUE(texts.contains(axis->titleText())) << axis->titleText().toStdString();
            // A vertical axis has its title turned along it, so the title's length is measured
            // against the plot's height, and against its width otherwise.
            const qreal length = QFontMetricsF(axis->titleFont()).horizontalAdvance(axis->titleText());
            const QRectF plot = chart->plotArea();
            EXPECT_LE(length, axis->orientation() == Qt::Vertical ? plot.height() : plot.width())
                << axis->titleText().toStdString();
        }
    }
}

// Acts on the modal window of type T once it shows, as the user would; closes whatever
// modal window shows instead of it for a few seconds.
template <class T> void onceShown(std::function<void(T*)> act) {
    // Made on the heap because it must outlast this call, which returns at once; it deletes itself
    // after its one use.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act, ticks = 0]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        auto* shown = qobject_cast<T*>(modal);
        // With no modal window the wait has no limit and ticks stays put. Another window is given
        // 299 ticks of 10 ms, about 3 seconds, because it may be the one from which the expected
        // window is about to open; at the 300th it counts as a failure.
        if (shown == nullptr && (modal == nullptr || ++ticks < 300))
            return;
        // Stopped before act runs: act may open a further modal window, whose event loop would
        // otherwise fire this timer and act again. The deletion is deferred because the timer's
        // own callback is still running.
        poll->stop();
        poll->deleteLater();
        if (shown != nullptr) {
            act(shown);
            return;
        }
        ADD_FAILURE() << "another window showed: " << modal->windowTitle().toStdString();
        modal->close();
    });
    poll->start();
}

// "Statistiques..." of the program: "Exporter..." starts where the program's documents
// are, as its open and save dialogs do, not in the folder it was started from.
TEST_F(StatisticsWindowTest, TheProgramsExportStartsInItsDocumentsFolder) {
    settings::ProgramPaths paths;
    paths.resources = LETRANO_RESOURCES;
    paths.modules = LETRANO_MODULES;
    paths.dataFolder = folder.path().toStdString();
    paths.settingsFile = paths.dataFolder + "/letrano.INI";
    MainWindow window(testApplication(), paths, nullptr);
    QString start;
    // The module's window, whose class is the module's own copy.
    onceShown<QDialog>([&start](QDialog* statistics) {
        EXPECT_EQ(statistics->windowTitle(), QStringLiteral("Statistiques"));
        // Set up before the click, which does not return while the file dialog is open. Until that
        // dialog shows, the statistics window is the active one, and the poll waits through it.
        onceShown<QFileDialog>([&start, statistics](QFileDialog* dialog) {
            start = dialog->directory().absolutePath();
            // Both windows are closed, the inner one first, so that the click and then the menu's
            // action can return.
            dialog->reject();
            statistics->reject();
        });
        for (QPushButton* button : statistics->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Exporter..."))
                button->click();
        }
    });
    // Returns once the statistics window is closed, so the poll had to be started before it and
    // start is filled in after it.
    window.mainMenu()->item("Statistiques1")->trigger();
    EXPECT_EQ(start, QDir(QString::fromStdString(notepad::documentsFolder(LETRANO_RESOURCES)))
                         .absolutePath());
    // Were the two folders the same, the comparison above would pass even for a dialog that opened
    // in the current folder.
    EXPECT_NE(start, QDir::current().absolutePath());
}

} // namespace
} // namespace letrano::app
