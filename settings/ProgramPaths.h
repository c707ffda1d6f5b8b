// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace letrano::settings {

// Where the program finds its files and keeps the user's. Run from a folder that holds
// its resources (the build folder, a copied folder), everything lies beside the
// program. Installed (its read-only data in `../share/letrano` beside its `bin`
// folder), the user's files go to the desktop's folders for them.
struct ProgramPaths {
    bool installed = false;
    std::string resources;    // mask pictures, the manual
    std::string modules;      // parts opened when first used (../lib/letrano/modules)
    std::string settingsFile; // the INI
    std::string dataFolder;   // what the program learns of the user
    // Installed, where the open and save dialogs start: "Textes" in the user's
    // documents folder, made when missing. Portable programs look for "Textes" beside
    // them each time instead.
    std::string documents;
};

// The user's folders as the environment names them; empty when unset.
struct UserFolders {
    std::string home;          // $HOME
    std::string configHome;    // $XDG_CONFIG_HOME
    std::string dataHome;      // $XDG_DATA_HOME
    std::string documentsHome; // the desktop's documents folder (xdg-user-dirs)
};

// The paths for the program at `executablePath`. The layout decides, not whether the
// program's folder can be written: an installed program run by root stays installed.
ProgramPaths programPathsFor(const std::string& executablePath, const UserFolders& user);

} // namespace letrano::settings
