// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/Printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace letrano::app {

// The system's default printer through Qt Print Support, one object for the whole
// program as the desktop's printer object is.
class QtPrinter final : public notepad::Printer {
public:
    // The printer object for a printer as the print command uses it: the printable
    // area's corner as origin, device dots of about 300 dpi.
    static std::unique_ptr<QPrinter> makePrinter(const QPrinterInfo& target);

    Orientation orientation() override;
    void setOrientation(Orientation orientation) override;
    void beginDoc() override;
    void setFont(int points, const std::string& name) override;
    void textOut(int x, int y, std::string_view text) override;
    void endDoc() override;
    void abort() override;

private:
    QPrinter& printer();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
};

} // namespace letrano::app
