// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/Printing.h"

namespace letrano::notepad {

namespace {

// Puts the printer's orientation back when the command ends, however it ends.
class OrientationKept {
public:
    explicit OrientationKept(Printer& printer)
        : m_printer(printer), m_orientation(printer.orientation()) {}
    ~OrientationKept() {
        try {
            m_printer.setOrientation(m_orientation);
        } catch (...) {
            // The command's own failure, if any, is the one to report.
        }
    }
    OrientationKept(const OrientationKept&) = delete;
    OrientationKept& operator=(const OrientationKept&) = delete;

private:
    Printer& m_printer;
    Printer::Orientation m_orientation;
};

} // namespace

void printNotepad(Notepad& notepad, const FontChoice& font, Printer& printer) {
    const OrientationKept kept(printer);
    printer.setOrientation(Printer::Orientation::Portrait);
    printer.beginDoc();
    try {
        printer.setFont(font.size, font.name);
        const std::size_t count = notepad.lineCount();
        for (std::size_t i = 0; i < count; ++i)
            printer.textOut(kPrintLeft, kPrintTop + kPrintLinePitch * static_cast<int>(i),
                            notepad.line(i));
        printer.endDoc();
    } catch (...) {
        printer.abort();
        throw;
    }
}

} // namespace letrano::notepad
