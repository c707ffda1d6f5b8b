// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/Measure.h"
#include "tools/rate/TextToType.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kUsageError = 2;
constexpr int kRunFailed = 1;

// Gives back the exit code, so that main can report a problem and leave in one return.
int usage(const std::string& problem) {
    std::cerr << "letrano-rate: " << problem << '\n'
              << "usage: letrano-rate [--predict] [--frequency] [--learn] [--speed N] FILE\n";
    return kUsageError;
}

std::optional<int> speedValue(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole argument: "12x" parses as 12 but stops before the "x" and is
    // refused, as are "" and "21".
    if (error != std::errc() || end != text.data() + text.size() || value < 2 || value > 20)
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char** argv) {
    letrano::rate::RateOptions options;
    std::optional<std::string> path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--predict") {
            options.predict = true;
        } else if (arg == "--frequency") {
            options.frequency = true;
        } else if (arg == "--learn") {
            options.learn = true;
        } else if (arg == "--speed") {
            // The value is consumed here, so the loop does not take it for the file. In "--speed
            // --learn" the second word is the value, and is refused.
            const auto speed = i + 1 < argc ? speedValue(argv[++i]) : std::nullopt;
            if (!speed)
                return usage("--speed needs a value from 2 to 20");
            options.speed = *speed;
        } else if (!path && !arg.starts_with("--")) {
            // Only the first plain argument is the file: a second one, or an unknown option, falls
            // through to the usage error.
            path = std::string(arg);
        } else {
            return usage("unexpected argument " + std::string(arg));
        }
    }
    if (!path)
        return usage("a text file is needed");

    // Binary, so that line breaks reach textToType() as the file has them.
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return usage("cannot read " + *path);
    // With parentheses in place of the braces this would declare a function.
    const std::string utf8{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    try {
        const letrano::rate::RateFigures figures =
            letrano::rate::measure(letrano::rate::textToType(utf8), options);
        // Goes to the error stream, which leaves the figures alone on standard output; the exit
        // code stays 0.
        if (figures.unplannedErasures > 0)
            std::cerr << "letrano-rate: " << figures.unplannedErasures
                      << " characters typed wrong and erased\n";
        std::cout << letrano::rate::rateLine(figures) << '\n';
    } catch (const std::exception& failure) {
        std::cerr << "letrano-rate: " << failure.what() << '\n';
        return kRunFailed;
    }
    return 0;
}
