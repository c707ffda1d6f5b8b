#pragma once

#include <optional>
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

} // namespace letrano::replay
