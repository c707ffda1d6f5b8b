// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProgramPaths.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace letrano::settings {
namespace {

// The program at prefix/bin/letrano, its data in prefix/share/letrano when `shared`.
class ProgramPathsTest : public ::testing::Test {
protected:
    // Makes the folders only, not the executable, so programPathsFor has to work from the path it
    // is given and the folders around it.
    std::string program(bool shared) {
        std::filesystem::create_directories(root / "usr/bin");
        // This folder alone separates the two layouts: with the same usr/bin/letrano path, the
        // tests expect installed to be false without it and true with it.
        if (shared)
            std::filesystem::create_directories(root / "usr/share/letrano");
        return root / "usr/bin/letrano";
    }

    test::TempFolder root{"paths"};
};

TEST_F(ProgramPathsTest, RunFromItsOwnFolderEverythingLiesBesideIt) {
    // The first path lies outside any bin folder; the second lies in usr/bin but has no
    // share/letrano, which shows that being in a bin folder is not enough to count as installed.
    for (const std::string& executable : {root / "build/letrano", program(false)}) {
        // The home folder is filled in on purpose: none of the results below may use it while the
        // program is not installed.
        const ProgramPaths paths = programPathsFor(executable, {"/home/u", "", "", ""});
        const std::string folder = std::filesystem::path(executable).parent_path().string();
        EXPECT_FALSE(paths.installed) << executable;
        EXPECT_EQ(paths.resources, folder);
        EXPECT_EQ(paths.modules, folder);
        EXPECT_EQ(paths.settingsFile, folder + "/letrano.INI");
        EXPECT_EQ(paths.dataFolder, folder);
    }
}

TEST_F(ProgramPathsTest, InstalledTheUsersFilesGoToTheDesktopsFolders) {
    const std::string executable = program(true);
    // Empty config and data folders fall back to .config and .local/share under the home folder,
    // and an empty documents folder to the home folder itself. Textes is added to either.
    const struct {
        UserFolders user;
        std::string settings;
        std::string data;
        std::string documents;
    } cases[] = {
        {{"/home/u", "", "", ""}, "/home/u/.config/letrano/letrano.INI",
         "/home/u/.local/share/letrano", "/home/u/Textes"},
        {{"/home/u", "/cfg", "/data", "/home/u/Documents"}, "/cfg/letrano/letrano.INI",
         "/data/letrano", "/home/u/Documents/Textes"},
        // Relative XDG folders are to be ignored.
        {{"/root", "cfg", "data", "/root/Documents"}, "/root/.config/letrano/letrano.INI",
         "/root/.local/share/letrano", "/root/Documents/Textes"},
    };
    for (const auto& c : cases) {
        const ProgramPaths paths = programPathsFor(executable, c.user);
        EXPECT_TRUE(paths.installed);
        // Resources and modules depend on the prefix alone, so they are the same for each user.
        // The modules folder is not created by the fixture: its path is derived, not searched for.
        EXPECT_EQ(paths.resources, root / "usr/share/letrano");
        EXPECT_EQ(paths.modules, root / "usr/lib/letrano/modules");
        EXPECT_EQ(paths.settingsFile, c.settings);
        EXPECT_EQ(paths.dataFolder, c.data);
        EXPECT_EQ(paths.documents, c.documents);
    }
}

} // namespace
} // namespace letrano::settings
