// Prints a known notepad on the system's default printer through the program's own
// print command and Qt adapter, and says on stdout what the user would have seen:
// "printed" or "error: " and the error box text. The test script judges the result
// and the page the printer produced.
#include "app/QtPrinter.h"
#include "core/ErrorText.h"
#include "core/Failure.h"
#include "notepad/FixedWidthWrapper.h"
#include "notepad/Fonts.h"
#include "notepad/Notepad.h"
#include "notepad/Printing.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <iostream>
#include <string>

namespace {

using letrano::notepad::Printer;

// Where the page puts device unit (0, 0) and how big a unit is, from a printer made
// as the adapter makes it; the script turns device units into PDF points with it.
void describeLayout() {
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull())
        return;
    QPrinter printer(standard, QPrinter::HighResolution);
    printer.setFullPage(false);
    printer.setPageOrientation(QPageLayout::Portrait);
    const QRectF paint = printer.pageLayout().paintRectPoints();
    const QRectF page = printer.pageLayout().fullRectPoints();
    std::cerr << "layout: dpi=" << printer.resolution() << " left=" << paint.left()
              << " top=" << paint.top() << " width=" << page.width()
              << " height=" << page.height() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    letrano::notepad::Notepad notepad;
    // The middle paragraph is longer than the width and wraps on three display lines.
    const letrano::notepad::FixedWidthWrapper wrapper(20);
    notepad.setWrapper(&wrapper);
    notepad.setText("Premi\xE8re ligne\r\n"
                    "Deuxi\xE8me ligne assez longue pour \xEAtre coup\xE9" "e\r\n"
                    "fin");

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
        letrano::notepad::printNotepad(notepad, {"DejaVu Sans", 12}, printer);
        std::cout << "printed\n";
        if (landscapeBefore)
            std::cout << "orientation afterwards: "
                      << (printer.orientation() == Printer::Orientation::Landscape
                              ? "landscape"
                              : "portrait")
                      << '\n';
        describeLayout();
    } catch (const letrano::Failure& failure) {
        std::cout << "error: " << letrano::errorBoxText(failure.what()) << '\n';
    }
    return 0;
}
