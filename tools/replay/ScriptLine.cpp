// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/ScriptLine.h"

#include "core/IntegerText.h"

#include <charconv>

namespace letrano::replay {

namespace {

// Splits one script line into words and checks the arguments that commands take from them.
// splitScriptLine walks the line with a single index and lends it to readQuoted at each opening
// quote, which moves it past the closing one. Each word remembers whether it was quoted, so
// integer can refuse a number written in quotes. Bad input is reported by throwing ScriptError,
// while a blank line or a comment is no error and gives nullopt.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads a quoted TEXT starting at the opening quote; leaves `i` after the closing one.
std::string readQuoted(std::string_view line, std::size_t& i) {
    std::string out;
    ++i;
    while (i < line.size()) {
        const char c = line[i++];
        if (c == '"')
            return out;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the line's last character has nothing to escape; leaving the loop reports
        // it as unterminated text.
        if (i >= line.size())
            break;
        const char e = line[i++];
        switch (e) {
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            // Both digits are bounds-checked and read before `i` moves, so an escape cut off by
            // the line's end gives -1 and throws. \xE9 gives 14 * 16 + 9 = 233, stored as one
            // byte.
            const int high = i < line.size() ? hexDigitValue(line[i]) : -1;
            const int low = i + 1 < line.size() ? hexDigitValue(line[i + 1]) : -1;
            if (high < 0 || low < 0)
                throw ScriptError("bad \\x escape: two hexadecimal digits expected");
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            throw ScriptError(std::string("unknown escape \\") + e);
        }
    }
    throw ScriptError("unterminated text: closing \" missing");
}

} // namespace

std::optional<std::vector<Word>> splitScriptLine(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i >= line.size())
            break;
        // Only a # that begins the first word makes a comment; in `key #` it is an ordinary
        // argument.
        if (words.empty() && line[i] == '#')
            return std::nullopt;
        if (line[i] == '"') {
            words.push_back({readQuoted(line, i), true});
            if (i < line.size() && !isBlank(line[i]))
                throw ScriptError("a blank must follow a quoted text");
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        words.push_back({std::string(line.substr(start, i - start)), false});
    }
    if (words.empty())
        return std::nullopt;
    return words;
}

void expectCount(std::span<const Word> args, std::size_t count, std::string_view usage) {
    if (args.size() != count)
        throw ScriptError("usage: " + std::string(usage));
}

std::int64_t integer(const Word& word, std::int64_t low, std::int64_t high) {
    std::int64_t value = 0;
    const char* first = word.text.data();
    const char* last = first + word.text.size();
    // from_chars takes a minus sign but no plus or leading blank, and stops at the first
    // non-digit, so 12x leaves `end` short of `last`. A value beyond 64 bits sets `error` and is
    // reported as not an integer rather than out of range.
    const auto [end, error] = std::from_chars(first, last, value);
    if (word.quoted || error != std::errc() || end != last || word.text.empty())
        throw ScriptError("not an integer: " + word.text);
    if (value < low || value > high)
        throw ScriptError("out of range: " + word.text);
    return value;
}

} // namespace letrano::replay
