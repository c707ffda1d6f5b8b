// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/QtPrinter.h"

#include "app/platform/Cp1252Text.h"
#include "core/Failure.h"

#include <QApplication>
#include <QPageLayout>
#include <QPalette>

namespace letrano::app {

std::unique_ptr<QPrinter> QtPrinter::makePrinter(const QPrinterInfo& target) {
    auto made = std::make_unique<QPrinter>(target, QPrinter::HighResolution);
    made->setFullPage(false);
    // The page's geometry is in device dots and was drawn for a printer of about
    // 300 dpi; Qt would pick its own high figure and pile the lines on each other.
    const QList<int> resolutions = target.supportedResolutions();
    if (resolutions.contains(300))
        made->setResolution(300);
    else if (!resolutions.isEmpty())
        made->setResolution(resolutions.front());
    return made;
}

QPrinter& QtPrinter::printer() {
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull())
        throw Failure("Aucune imprimante par défaut sélectionnée");
    if (!m_printer || m_printer->printerName() != standard.printerName())
        m_printer = makePrinter(standard);
    return *m_printer;
}

notepad::Printer::Orientation QtPrinter::orientation() {
    return printer().pageLayout().orientation() == QPageLayout::Landscape
               ? Orientation::Landscape
               : Orientation::Portrait;
}

void QtPrinter::setOrientation(Orientation orientation) {
    const bool done = printer().setPageOrientation(
        orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!done)
        throw Failure("Opération non supportée par l'imprimante sélectionnée");
}

void QtPrinter::beginDoc() {
    if (m_painter)
        throw Failure("Impression en cours");
    QPrinter& target = printer();
    target.setDocName(QString());
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&target))
        throw Failure("Imprimante sélectionnée incorrecte");
    m_painter = std::move(painter);
}

void QtPrinter::setFont(int points, const std::string& name) {
    // Regular style in the window-text colour, whatever the notepad shows.
    QFont font(fromCp1252(name));
    font.setPointSize(points > 0 ? points : 1);
    m_painter->setFont(font);
    m_painter->setPen(QApplication::palette().color(QPalette::WindowText));
}

void QtPrinter::textOut(int x, int y, std::string_view text) {
    // (x, y) is the top-left corner of the line; Qt draws from the baseline.
    m_painter->drawText(x, y + m_painter->fontMetrics().ascent(), fromCp1252(text));
}

void QtPrinter::endDoc() {
    if (!m_painter)
        return;
    const bool ended = m_painter->end();
    m_painter.reset();
    if (!ended)
        throw Failure("Imprimante sélectionnée incorrecte");
}

void QtPrinter::abort() {
    if (!m_painter)
        return;
    m_printer->abort();
    m_painter->end();
    m_painter.reset();
}

} // namespace letrano::app
