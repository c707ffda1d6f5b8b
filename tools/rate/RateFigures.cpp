// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/RateFigures.h"

#include "notepad/Cp1252.h"

#include <cstdio>

namespace letrano::rate {

namespace {

// Formats a measure's figures as single lines of name=value pairs, without changing them or
// printing anything. rateLine takes the totals as they are and derives its ratios from them,
// passing each ratio through twoDecimals, while quotedUtf8 prepares the characters that end the
// line. whereLine only joins whole step counts, so it needs no rounding.
std::string twoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The characters as the user reads them, in UTF-8 and in double quotes: "\" and "\""
// escaped, and the control characters as \xHH.
std::string quotedUtf8(std::string_view cp1252) {
    std::string quoted = "\"";
    for (const char c : notepad::cp1252ToUtf8(cp1252)) {
        // Where char is signed, the bytes of an accented letter are negative: without the cast
        // they would pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // Backslash, x, two digits and the closing null: a tab gives \x09.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

} // namespace

std::string rateLine(const RateFigures& figures) {
    // An empty text costs nothing per character.
    const double characters = figures.characters == 0 ? 1.0 : double(figures.characters);
    const double steps = double(figures.steps);
    std::string line = "chars=" + std::to_string(figures.characters);
    line += " steps=" + std::to_string(figures.steps);
    line += " presses=" + std::to_string(figures.presses);
    line += " steps/char=" + twoDecimals(steps / characters);
    line += " presses/char=" + twoDecimals(double(figures.presses) / characters);
    // The interval is in milliseconds: 300 steps of 500 ms over 100 characters give 1.50.
    line += " s/char=" + twoDecimals(steps * figures.stepInterval / 1000.0 / characters);
    line += " speed=" + std::to_string(figures.speed);
    line += std::string(" exact=") + (figures.exact ? "yes" : "no");
    line += " untypable=" + quotedUtf8(figures.untypable);
    return line;
}

std::string whereLine(const RateFigures& figures) {
    return "where keys=" + std::to_string(figures.keySteps) +
           " words=" + std::to_string(figures.wordSteps) +
           " letters=" + std::to_string(figures.letterSteps);
}

} // namespace letrano::rate
