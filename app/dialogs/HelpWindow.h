// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace letrano::app {

// "Letrano - Mode d'emploi": the program's own reader of the help document, for a
// desktop with no application for it. A window of its own beside the main window,
// read-only and scrollable; the scan goes on behind it.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent);

    // Shows the RTF document at `path`, or says that it cannot be read.
    void showDocument(const QString& path);
    QTextBrowser* text() const { return m_text; }

private:
    QTextBrowser* m_text = nullptr;
};

} // namespace letrano::app
