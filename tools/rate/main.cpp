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

// Runs one measure from the command line and prints its figures. The loop over the arguments fills
// a RateOptions and the path, and a value parser that returns nothing ends the run with the usage
// message. The file's bytes then go through textToType into measure, whose result is printed as
// two lines on standard output, with remarks and errors on standard error. The exit status is 0 on
// success, 2 for a bad argument or an unreadable file, 1 when the measure throws.
constexpr int kUsageError = 2;
constexpr int kRunFailed = 1;

int usage(const std::string& problem) {
    std::cerr << "letrano-rate: " << problem << '\n'
              << "usage: letrano-rate [--predict] [--frequency] [--letters] [--learn] [--model]"
                 " [--adaptive] [--speed N] [--overlook P] [--slip P] [--seed S] FILE\n";
    return kUsageError;
}

std::optional<int> speedValue(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the whole text counts as read only
    // if it stopped at the end: "12x" is refused, and so are an empty text, "+5" and 21.
    if (error != std::errc() || end != text.data() + text.size() || value < 2 || value > 20)
        return std::nullopt;
    return value;
}

std::optional<double> probabilityValue(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as a negated range so that "nan", which from_chars reads as a number, is refused:
    // both comparisons with it are false.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0 && value <= 1))
        return std::nullopt;
    return value;
}

std::optional<unsigned> seedValue(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // There is no range to check: 0 is accepted, while "-1" fails because from_chars takes no
    // minus sign for an unsigned type.
    if (error != std::errc() || end != text.data() + text.size())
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
        } else if (arg == "--letters") {
            options.letters = true;
        } else if (arg == "--learn") {
            options.learn = true;
        } else if (arg == "--model") {
            options.model = true;
        } else if (arg == "--adaptive") {
            options.adaptive = true;
        } else if (arg == "--overlook") {
            // The increment consumes the value, so that the loop does not take it for an argument
            // of its own. When the option comes last there is no value, and the usage message
            // follows.
            const auto overlook = i + 1 < argc ? probabilityValue(argv[++i]) : std::nullopt;
            if (!overlook)
                return usage("--overlook needs a probability from 0 to 1");
            options.overlook = *overlook;
        } else if (arg == "--slip") {
            const auto slip = i + 1 < argc ? probabilityValue(argv[++i]) : std::nullopt;
            if (!slip)
                return usage("--slip needs a probability from 0 to 1");
            options.slip = *slip;
        } else if (arg == "--seed") {
            const auto seed = i + 1 < argc ? seedValue(argv[++i]) : std::nullopt;
            if (!seed)
                return usage("--seed needs a whole number");
            options.seed = *seed;
        } else if (arg == "--speed") {
            const auto speed = i + 1 < argc ? speedValue(argv[++i]) : std::nullopt;
            if (!speed)
                return usage("--speed needs a value from 2 to 20");
            options.speed = *speed;
        } else if (!path && !arg.starts_with("--")) {
            path = std::string(arg);
        } else {
            return usage("unexpected argument " + std::string(arg));
        }
    }
    if (!path)
        return usage("a text file is needed");
    // Checked once all the arguments are read, so that the two options may come in either order.
    if (options.adaptive && !options.frequency)
        return usage("--adaptive needs --frequency");

    // Binary mode keeps the line breaks as the file has them; textToType accepts each kind.
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return usage("cannot read " + *path);
    const std::string utf8{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    try {
        const letrano::rate::RateFigures figures =
            letrano::rate::measure(letrano::rate::textToType(utf8), options);
        if (figures.slips > 0)
            std::cerr << "letrano-rate: " << figures.slips << " presses landed a step late; "
                      << figures.browseSteps << " steps waited for the browsing caret\n";
        if (figures.unplannedErasures > 0)
            std::cerr << "letrano-rate: " << figures.unplannedErasures
                      << " characters typed wrong and erased\n";
        // Reached only if the measure did not throw: a failed run prints no figures.
        std::cout << letrano::rate::whereLine(figures) << '\n'
                  << letrano::rate::rateLine(figures) << '\n';
    } catch (const std::exception& failure) {
        std::cerr << "letrano-rate: " << failure.what() << '\n';
        return kRunFailed;
    }
    return 0;
}
