// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::replay {

// A script line that cannot be run; the driver stops there.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One word of a script line; a quoted word is a TEXT argument, already unescaped to
// its Windows-1252 bytes.
struct Word {
    std::string text;
    bool quoted = false;
};

// The words of a line, or nothing for a blank line or a comment.
std::optional<std::vector<Word>> splitScriptLine(std::string_view line);

// Throws "usage: USAGE" unless there are `count` arguments.
void expectCount(std::span<const Word> args, std::size_t count, std::string_view usage);
// An unquoted integer from `low` to `high`.
std::int64_t integer(const Word& word, std::int64_t low, std::int64_t high);
// Whether the argument is the unquoted word `name`.
inline bool isWord(const Word& word, std::string_view name) {
    return !word.quoted && word.text == name;
}

} // namespace letrano::replay
