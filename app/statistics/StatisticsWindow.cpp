// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/statistics/StatisticsWindow.h"

#include "app/statistics/OptionCaptions.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QtMath>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace letrano::app {

namespace {

// Shows the stored sessions in a dialog, as a chart by day above a table, and lets the user export
// or erase them. The constructor builds the widgets and then calls fill(), which reads the store,
// rewrites the table, builds a new chart in place of the old one and ends with
// keepAxisTitlesWhole() to set the view's smallest size. Erasing goes through the store and then
// fill() again, so what is shown comes from the file. Exporting also reads the store afresh
// instead of copying the table.
constexpr std::array<const char*, 11> kColumns = {
    "Début", "Fin", "Durée (min)", "Caractères", "Mots choisis", "Phrases choisies",
    "Appuis", "Appuis ignorés", "Effacer", "Vitesse", "Options"};
// Shown once a session has chosen a ready phrase.
constexpr int kPhrasesColumn = 5;

// Each day's figures, seen at a glance, under the larger marks of the days the speed
// changed.
constexpr qreal kPointSize = 9;
// A size at which the chart is laid out to learn what surrounds its plot.
constexpr QSizeF kLaidOutAt(800, 600);
// Beyond its text, what an axis' title needs not to be elided.
constexpr qreal kTitleRoom = 8;

QString tr8(const char* text) { return QString::fromUtf8(text); }

} // namespace

// The store is held by reference and must outlive the window. Widgets get this window as parent,
// directly or through the layout, and Qt deletes them with it.
StatisticsWindow::StatisticsWindow(StatisticsStore& store, QString exportFolder,
                                   QWidget* parent)
    : QDialog(parent), m_store(store), m_exportFolder(std::move(exportFolder)) {
    setWindowTitle(tr8("Statistiques"));
    resize(780, 640);
    m_chart = new QChartView(this);
    m_chart->setAccessibleName(tr8("Graphique par jour"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_table = new QTableWidget(this);
    m_table->setAccessibleName(tr8("Sessions"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Must precede the labels, which are given only to columns that exist.
    m_table->setColumnCount(static_cast<int>(kColumns.size()));
    QStringList headers;
    for (const char* column : kColumns)
        headers << tr8(column);
    m_table->setHorizontalHeaderLabels(headers);
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto* exportButton = new QPushButton(tr8("Exporter..."), this);
    auto* clearButton = new QPushButton(tr8("Effacer l'historique"), this);
    auto* closeButton = new QPushButton(tr8("Fermer"), this);
    connect(exportButton, &QPushButton::clicked, this, &StatisticsWindow::exportAsked);
    connect(clearButton, &QPushButton::clicked, this, &StatisticsWindow::clearAsked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(clearButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    // The stretch factors share spare height two to one between chart and table.
    layout->addWidget(m_chart, 2);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    // Last, since it uses both m_chart and m_table.
    fill();
}

void StatisticsWindow::fill() {
    const std::vector<StatisticsStore::Row> rows = m_store.sessions();
    // On a later call this also drops the rows left over: after a successful erasing the count is
    // 0 and the table is empty.
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const StatisticsStore::Row& row = rows[static_cast<std::size_t>(r)];
        // Same order as kColumns, phrases at kPhrasesColumn included: a column added to one must
        // be added to the other. The duration turns milliseconds into minutes with one decimal, so
        // 90,000 ms shows as 1.5.
        const QStringList cells = {
            row.start.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
            row.end.toString(QStringLiteral("HH:mm")),
            QString::number(static_cast<double>(row.start.msecsTo(row.end)) / 60000.0, 'f', 1),
            QString::number(row.counts.chars), QString::number(row.counts.words),
            QString::number(row.counts.phrases), QString::number(row.counts.presses),
            QString::number(row.counts.ignored),
            QString::number(row.counts.erases), QString::number(row.speed),
            optionCaptions(row.options)};
        for (int c = 0; c < cells.size(); ++c)
            m_table->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // Set both ways, so that the column hides again once the sessions with phrases are erased.
    m_table->setColumnHidden(kPhrasesColumn, !StatisticsStore::anyPhrases(rows));

    auto* chart = new QChart;
    chart->setTitle(rows.empty() ? tr8("Aucune session enregistrée") : tr8("Par jour"));
    auto* rate = new QLineSeries;
    rate->setName(tr8("Caractères par minute"));
    auto* effort = new QLineSeries;
    effort->setName(tr8("Appuis par caractère"));
    // A line needs two days; each day's point shows from the first.
    for (QLineSeries* line : {rate, effort}) {
        line->setPointsVisible(true);
        line->setMarkerSize(kPointSize);
    }
    auto* speedChanges = new QScatterSeries;
    speedChanges->setName(tr8("Vitesse changée"));
    // Starting at 1 keeps the axes from a range of no height when there are no days or all figures
    // are 0: they then run from 0 to 1.1.
    double highestRate = 1;
    double highestEffort = 1;
    for (const scan::DayFigures& day : StatisticsStore::days(rows)) {
        // The axis takes milliseconds since the epoch. Noon puts the point halfway between the
        // midnights that bound its day.
        const auto at = static_cast<qreal>(
            QDateTime(QDate::fromString(QString::fromStdString(day.day), Qt::ISODate), QTime(12, 0))
                .toMSecsSinceEpoch());
        rate->append(at, day.charsPerMinute);
        effort->append(at, day.pressesPerChar);
        if (day.speedChanged)
            speedChanges->append(at, day.charsPerMinute);
        // The largest value sets the top of its axis with a tenth to spare: 40 characters a minute
        // gives a range of 0 to 44.
        highestRate = std::max(highestRate, day.charsPerMinute);
        highestEffort = std::max(highestEffort, day.pressesPerChar);
    }
    // Series and axes must belong to the chart before attachAxis can join them. The speed marks
    // come after the rate line, whose points they share.
    chart->addSeries(rate);
    chart->addSeries(speedChanges);
    chart->addSeries(effort);
    auto* days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("dd/MM"));
    days->setTitleText(tr8("Jour"));
    chart->addAxis(days, Qt::AlignBottom);
    auto* rateAxis = new QValueAxis;
    rateAxis->setTitleText(tr8("Caractères par minute"));
    rateAxis->setRange(0, highestRate * 1.1);
    chart->addAxis(rateAxis, Qt::AlignLeft);
    // The two figures differ in unit and scale, so presses per character get an axis of their own
    // on the right, while the speed marks use the rate's.
    auto* effortAxis = new QValueAxis;
    effortAxis->setTitleText(tr8("Appuis par caractère"));
    effortAxis->setRange(0, highestEffort * 1.1);
    chart->addAxis(effortAxis, Qt::AlignRight);
    for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(rate),
                                    static_cast<QAbstractSeries*>(speedChanges)}) {
        series->attachAxis(days);
        series->attachAxis(rateAxis);
    }
    effort->attachAxis(days);
    effort->attachAxis(effortAxis);
    // front() and back() need at least one row. They are the earliest and latest sessions because
    // the store sorts by start.
    if (!rows.empty()) {
        // From the first day's midnight to the one after the last: a tick each midnight,
        // each day's point at noon between two.
        const QDate first = rows.front().start.date();
        const QDate after = rows.back().start.date().addDays(1);
        days->setRange(QDateTime(first, QTime(0, 0)), QDateTime(after, QTime(0, 0)));
        // One day has 2 midnights and so 2 ticks, three days have 4. The count stops at 12, so
        // beyond 11 days the ticks are spread evenly and no longer mark each midnight.
        days->setTickCount(static_cast<int>(std::clamp<qint64>(first.daysTo(after) + 1, 2, 12)));
    }
    // setChart hands the former chart back to the caller, which has to delete it. On the first
    // call that is the empty chart QChartView made for itself.
    QChart* old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
    keepAxisTitlesWhole();
}

// The chart elides an axis' title longer than its axis: the view is kept large enough
// for the plot to hold each title whole, whatever the size the user gives the window.
void StatisticsWindow::keepAxisTitlesWhole() {
    QChart* chart = m_chart->chart();
    // What the titles, the legend and the labels take around the plot, at any size.
    chart->resize(kLaidOutAt);
    // Applies the layout now rather than at a later event; plotArea() would otherwise still give
    // the earlier geometry.
    chart->layout()->activate();
    const QRectF plot = chart->plotArea();
    qreal longestAcross = 0;
    qreal longestAlong = 0;
    for (const QAbstractAxis* axis : chart->axes()) {
        const qreal length =
            QFontMetricsF(axis->titleFont()).horizontalAdvance(axis->titleText()) + kTitleRoom;
        // A vertical axis writes its title along the plot's height, a horizontal one along its
        // width. The reference lets one max() update the right total.
        qreal& longest = axis->orientation() == Qt::Vertical ? longestAcross : longestAlong;
        longest = std::max(longest, length);
    }
    const QMargins frame = m_chart->contentsMargins();
    // What surrounds the plot is the trial size less the plot, and the longest title is added to
    // it. A plot 640 wide leaves 160 of the 800; with a title of 150 plus 8 of room the width must
    // be at least 318, plus the frame.
    m_chart->setMinimumSize(
        qCeil(kLaidOutAt.width() - plot.width() + longestAlong) + frame.left() + frame.right(),
        qCeil(kLaidOutAt.height() - plot.height() + longestAcross) + frame.top() + frame.bottom());
}

// QSaveFile writes to a temporary file and puts it in place at commit(), so a failed export leaves
// an existing file as it was. A failed write() also makes commit() return false, which is why its
// result is not tested here.
bool StatisticsWindow::exportTo(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(StatisticsStore::csv(m_store.sessions()));
    return file.commit();
}

void StatisticsWindow::exportAsked() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr8("Exporter les statistiques"), m_exportFolder, tr8("Fichiers CSV (*.csv)"));
    // An empty path means the dialog was cancelled, which is no error.
    if (path.isEmpty())
        return;
    if (!exportTo(path)) {
        QMessageBox::warning(this, tr8("Statistiques"),
                             tr8("Impossible d'écrire dans ") + path);
    }
}

void StatisticsWindow::clearAsked() {
    QMessageBox box(QMessageBox::Question, tr8("Statistiques"),
                    tr8("Effacer tout l'historique des statistiques ?"), QMessageBox::NoButton, this);
    QPushButton* oui = box.addButton(tr8("&Oui"), QMessageBox::YesRole);
    QPushButton* non = box.addButton(tr8("&Non"), QMessageBox::NoRole);
    // Enter and Escape both mean no, so erasing takes a deliberate choice of the other button.
    box.setDefaultButton(non);
    box.setEscapeButton(non);
    box.exec();
    if (box.clickedButton() != oui)
        return;
    if (!m_store.clear())
        QMessageBox::warning(this, tr8("Statistiques"), tr8("L'historique n'a pas pu être effacé."));
    // Run after a failure too: it shows what the store still holds.
    fill();
}

} // namespace letrano::app
