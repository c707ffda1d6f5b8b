#include "tools/replay/ScriptLine.h"

#include "core/IntegerText.h"

namespace letrano::replay {

namespace {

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

} // namespace letrano::replay
