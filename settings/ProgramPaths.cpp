// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProgramPaths.h"

#include "settings/SettingsFile.h"

#include <filesystem>

namespace letrano::settings {

namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "letrano";

// An XDG folder: the variable when it is an absolute path, else its default in home.
fs::path xdgFolder(const std::string& variable, const std::string& home, const char* fallback) {
    // A relative path is passed over like an unset variable, so the folder does not depend on the
    // working directory.
    if (!variable.empty() && fs::path(variable).is_absolute())
        return variable;
    return fs::path(home) / fallback;
}

} // namespace

ProgramPaths programPathsFor(const std::string& executablePath, const UserFolders& user) {
    // Works on the text alone and follows no links. "/usr/bin/./letrano" becomes
    // "/usr/bin/letrano"; otherwise the folder's last name would be "." and the test for "bin"
    // would fail.
    const fs::path program = fs::path(executablePath).lexically_normal();
    const fs::path folder = program.parent_path();
    const fs::path shared = folder.parent_path() / "share" / kProgram;
    std::error_code ignored;
    ProgramPaths paths;
    // The error code overload turns a failed lookup into false instead of an exception, so the
    // portable layout is used.
    paths.installed = folder.filename() == "bin" && fs::is_directory(shared, ignored);
    // Here documents stays empty.
    if (!paths.installed) {
        paths.resources = folder.string();
        paths.modules = folder.string();
        paths.settingsFile = settingsPathFor(executablePath);
        paths.dataFolder = folder.string();
        return paths;
    }
    paths.resources = shared.string();
    paths.modules = (folder.parent_path() / "lib" / kProgram / "modules").string();
    paths.settingsFile =
        (xdgFolder(user.configHome, user.home, ".config") / kProgram / "letrano.INI").string();
    paths.dataFolder = (xdgFolder(user.dataHome, user.home, ".local/share") / kProgram).string();
    // Without a documents folder, "Textes" lies directly in home. Only the path is built; no
    // folder is created.
    const fs::path documents =
        user.documentsHome.empty() ? fs::path(user.home) : fs::path(user.documentsHome);
    paths.documents = (documents / "Textes").string();
    return paths;
}

} // namespace letrano::settings
