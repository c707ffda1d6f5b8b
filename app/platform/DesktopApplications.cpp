// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/DesktopApplications.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace letrano::app {

namespace {

// Long enough for the desktop's query script, short enough not to leave the switch user
// waiting on a broken one.
constexpr int kQueryMs = 3000;

// Whether the freedesktop database names a default application for the file's own type.
// Where it cannot be asked, the launcher alone decides.
bool typeHasApplication(const QString& path) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return true;
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!process.waitForFinished(kQueryMs)) {
        process.kill();
        process.waitForFinished();
        return true;
    }
    return !process.readAllStandardOutput().trimmed().isEmpty();
#else
    (void)path;
    return true;
#endif
}

} // namespace

bool openWithDesktopApplication(const QString& path) {
    return typeHasApplication(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace letrano::app
