// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a known notepad on the system's default printer through the program's own
// print command and Qt adapter, and says on stdout what the user would have seen:
// "printed" (then the printer's orientation afterwards) or "error: " and the error
// box text; the page layout the PDF is checked against goes to stderr. It ends with
// status 0 either way: the test script judges the result and the printed page.
#include "app/platform/Cp1252Text.h"
#include "app/platform/QtPrinter.h"
#include "core/ErrorText.h"
#include "core/Failure.h"
#include "notepad/FixedWidthWrapper.h"
#include "notepad/Fonts.h"
#include "notepad/Notepad.h"
#include "notepad/Printing.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <iostream>
#include <string>
#include <string_view>

namespace {

using letrano::notepad::Printer;

// Where the page puts device unit (0, 0), how big a unit is and how wide the first
// line is in the notepad font, from a printer made as the adapter makes it: the
// script checks the PDF's positions and text size in points against them.
void describeLayout(std::string_view firstLine, const letrano::notepad::FontChoice& choice) {
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull())
        return;
    const std::unique_ptr<QPrinter> made = letrano::app::QtPrinter::makePrinter(standard);
    QPrinter& printer = *made;
    printer.setPageOrientation(QPageLayout::Portrait);
    const QRectF paint = printer.pageLayout().paintRectPoints();
    const QRectF page = printer.pageLayout().fullRectPoints();
    QFont font(letrano::app::fromCp1252(choice.name));
    font.setPointSize(choice.size);
    const QFontMetricsF metrics(font, &printer);
    const double advance = metrics.horizontalAdvance(letrano::app::fromCp1252(firstLine)) *
                           72.0 / printer.resolution();
    std::cerr << "layout: dpi=" << printer.resolution() << " left=" << paint.left()
              << " top=" << paint.top() << " width=" << page.width()
              << " height=" << page.height() << " advance=" << advance << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    letrano::notepad::Notepad notepad;
    // The middle paragraph is longer than the width and wraps on three display lines.
    // No word holds "fi" or "fl": Qt draws those as one ligature glyph, which reads
    // back as another character.
    const letrano::notepad::FixedWidthWrapper wrapper(20);
    notepad.setWrapper(&wrapper);
    notepad.setText("Premi\xE8re ligne\r\n"
                    "Deuxi\xE8me ligne assez longue pour \xEAtre coup\xE9" "e\r\n"
                    "Troisi\xE8me");

    const letrano::notepad::FontChoice font{"DejaVu Sans", 12};
    letrano::app::QtPrinter printer;
    // A landscape printer: the page must still come out portrait, and the printer
    // must be landscape again afterwards. With no printer at all, the print command
    // itself reports it.
    bool landscapeBefore = false;
    try {
        printer.setOrientation(Printer::Orientation::Landscape);
        landscapeBefore = true;
    } catch (const letrano::Failure&) {
    }

    try {
        letrano::notepad::printNotepad(notepad, font, printer);
        std::cout << "printed\n";
        if (landscapeBefore)
            std::cout << "orientation afterwards: "
                      << (printer.orientation() == Printer::Orientation::Landscape
                              ? "landscape"
                              : "portrait")
                      << '\n';
        describeLayout(notepad.line(0), font);
    } catch (const letrano::Failure& failure) {
        std::cout << "error: " << letrano::errorBoxText(failure.what()) << '\n';
    }
    return 0;
}
