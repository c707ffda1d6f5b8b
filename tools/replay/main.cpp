// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "masks/FileMaskPictureLoader.h"
#include "tools/replay/AlwaysLoadedMasks.h"
#include "tools/replay/ReplayRunner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Exit status for a bad command line or a script that cannot be opened; main returns it before any
// runner exists.
constexpr int kUsageError = 2;

// Owns a temporary folder for as long as the object lives. If the folder could not be made, path
// stays empty and the destructor removes nothing.
struct JournalFolder {
    JournalFolder() {
        std::error_code error;
        // This overload reports failure through the error code and does not throw; /tmp then
        // serves as the base.
        const std::filesystem::path base = std::filesystem::temp_directory_path(error);
        std::string pattern = ((error ? std::filesystem::path("/tmp") : base) /
                               "letrano-replay-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, so pattern holds the real path
        // only after success.
        if (::mkdtemp(pattern.data()))
            path = pattern;
    }
    ~JournalFolder() {
        // An exception leaving a destructor would end the program, so a failed removal is dropped.
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    // A copy would have the same folder removed twice, the first time while the other object still
    // used it.
    JournalFolder(const JournalFolder&) = delete;
    JournalFolder& operator=(const JournalFolder&) = delete;

    std::string path;
};

int usage(const std::string& problem) {
    std::cerr << "letrano-replay: " << problem << '\n'
              << "usage: letrano-replay [--settings FILE] [--masks DIR] [--model FILE] [SCRIPT]\n";
    return kUsageError;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::string> masksFolder;
    std::optional<std::string> settingsPath;
    std::optional<std::string> scriptPath;
    std::optional<std::string> modelPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--masks" || arg == "--settings" || arg == "--model") {
            // Checked before argv[++i] takes the value. The value is taken as it stands, even if
            // it begins with "--", and a repeated option keeps its last value.
            if (i + 1 >= argc)
                return usage(std::string(arg) + " needs a value");
            (arg == "--settings" ? settingsPath : arg == "--model" ? modelPath : masksFolder) =
                argv[++i];
        } else if (!scriptPath && (arg == "-" || !arg.starts_with("--"))) {
            // One script at most: a second bare argument fails the test and is refused below. "-"
            // names standard input.
            scriptPath = std::string(arg);
        } else {
            return usage("unexpected argument " + std::string(arg));
        }
    }

    // The runner is given a reference to the loader, so this owner is declared first and destroyed
    // after it.
    std::unique_ptr<letrano::scan::MaskPictureLoader> masks;
    if (masksFolder)
        masks = std::make_unique<letrano::scan::FileMaskPictureLoader>(*masksFolder);
    else
        masks = std::make_unique<letrano::replay::AlwaysLoadedMasks>();

    // Declared outside the branch because script may point to it until the run ends.
    std::ifstream file;
    std::istream* script = &std::cin;
    if (scriptPath && *scriptPath != "-") {
        file.open(*scriptPath, std::ios::binary);
        if (!file)
            return usage("cannot read " + *scriptPath);
        script = &file;
    }

    // Without a settings file the journal lies in a folder of this run's own, so that a
    // script may still end the program and start it again.
    const JournalFolder journalFolder;
    // Built after journalFolder, so it is destroyed first and the folder outlasts it.
    letrano::replay::ReplayRunner runner(*masks, std::cout, journalFolder.path);
    if (modelPath)
        runner.useKeyboardModel(*modelPath);
    runner.start(settingsPath);
    const int status = runner.run(*script, std::cerr);
    std::cout.flush();
    return status;
}
