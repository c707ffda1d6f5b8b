#include "scan/FileMaskPictureLoader.h"
#include "tools/replay/AlwaysLoadedMasks.h"
#include "tools/replay/ReplayRunner.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kUsageError = 2;

int usage(const std::string& problem) {
    std::cerr << "letrano-replay: " << problem << '\n'
              << "usage: letrano-replay [--settings FILE] [--masks DIR] [SCRIPT]\n";
    return kUsageError;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::string> masksFolder;
    std::optional<std::string> settingsPath;
    std::optional<std::string> scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--masks" || arg == "--settings") {
            if (i + 1 >= argc)
                return usage(std::string(arg) + " needs a value");
            (arg == "--settings" ? settingsPath : masksFolder) = argv[++i];
        } else if (!scriptPath && (arg == "-" || !arg.starts_with("--"))) {
            scriptPath = std::string(arg);
        } else {
            return usage("unexpected argument " + std::string(arg));
        }
    }

    std::unique_ptr<letrano::scan::MaskPictureLoader> masks;
    if (masksFolder)
        masks = std::make_unique<letrano::scan::FileMaskPictureLoader>(*masksFolder);
    else
        masks = std::make_unique<letrano::replay::AlwaysLoadedMasks>();

    std::ifstream file;
    std::istream* script = &std::cin;
    if (scriptPath && *scriptPath != "-") {
        file.open(*scriptPath, std::ios::binary);
        if (!file)
            return usage("cannot read " + *scriptPath);
        script = &file;
    }

    letrano::replay::ReplayRunner runner(*masks, std::cout);
    runner.start(settingsPath);
    const int status = runner.run(*script, std::cerr);
    std::cout.flush();
    return status;
}
