/*
 * Opens a file through QDesktopServices, taking relative names from m_folder and absolute names as
 * they stand.
 */
#include "app/QtShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace letrano::app {

void QtShell::openDocument(const std::string& fileName) {
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QDir(m_folder).filePath(QString::fromStdString(fileName))));
}

} // namespace letrano::app
