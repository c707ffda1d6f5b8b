// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace letrano::app {

namespace {

std::string variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

} // namespace

settings::ProgramPaths programPaths() {
    settings::UserFolders user;
    user.home = QDir::homePath().toStdString();
    user.configHome = variable("XDG_CONFIG_HOME");
    user.dataHome = variable("XDG_DATA_HOME");
    user.documentsHome =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    settings::ProgramPaths paths =
        settings::programPathsFor(QCoreApplication::applicationFilePath().toStdString(), user);
    if (paths.installed) {
        // A folder that cannot be made shows later, as the file written there fails.
        QDir().mkpath(QFileInfo(QString::fromStdString(paths.settingsFile)).path());
        QDir().mkpath(QString::fromStdString(paths.dataFolder));
    }
    return paths;
}

} // namespace letrano::app
