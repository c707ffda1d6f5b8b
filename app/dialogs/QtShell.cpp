// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/QtShell.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace letrano::app {

QtShell::QtShell(QString resourcesFolder, QWidget* window, Opener open)
    : m_folder(std::move(resourcesFolder)), m_window(window), m_open(std::move(open)) {}

void QtShell::openDocument(const std::string& fileName) {
    const QString path = QDir(m_folder).filePath(QString::fromStdString(fileName));
    // A missing document is said in the program's own window rather than by whatever
    // application the desktop would start on nothing.
    if (QFileInfo::exists(path) && m_open(path))
        return;
    if (m_help == nullptr)
        m_help = new HelpWindow(m_window);
    m_help->showDocument(path);
}

} // namespace letrano::app
