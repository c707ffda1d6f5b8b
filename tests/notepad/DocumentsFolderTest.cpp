// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/DocumentsFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace letrano::notepad {
namespace {

namespace fs = std::filesystem;

// Builds a program folder for each case and checks whether documentsFolder gives its Textes
// subfolder or the program folder itself. Textes counts when it is a folder or a link that leads
// to one; a plain file, a dangling link or nothing at all falls back to the program folder.
TEST(DocumentsFolderTest, TextesWhenItIsAFolderElseTheProgramsOwnFolder) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool inTextes;
    };
    const std::vector<Case> cases = {
        {"Textes is there", [](const fs::path& p) { fs::create_directory(p / "Textes"); }, true},
        {"Textes is missing", [](const fs::path&) {}, false},
        {"Textes is a file", [](const fs::path& p) { std::ofstream(p / "Textes") << "x"; }, false},
        {"Textes leads to a folder",
         [](const fs::path& p) {
             fs::create_directory(p / "ailleurs");
             fs::create_directory_symlink(p / "ailleurs", p / "Textes");
         },
         true},
        {"Textes leads nowhere",
         [](const fs::path& p) { fs::create_directory_symlink(p / "rien", p / "Textes"); }, false},
    };
    for (const Case& c : cases) {
        const fs::path program = fs::temp_directory_path() / "letrano-documents-folder";
        // The cases share one path, so a Textes left by a case or by an interrupted run must go
        // before the next is made.
        fs::remove_all(program);
        fs::create_directories(program);
        c.make(program);
        const fs::path expected = c.inTextes ? program / "Textes" : program;
        EXPECT_EQ(documentsFolder(program.string()), expected.string()) << c.name;
        fs::remove_all(program);
    }
}

} // namespace
} // namespace letrano::notepad
