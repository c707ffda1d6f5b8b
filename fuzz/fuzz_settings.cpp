// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file is whatever the user or another program left beside the
// executable: reading its eight keys and writing them back must work on any bytes,
// give back what was written, and keep every other line as it was.

#include "fuzz/FuzzCheck.h"
#include "settings/IniFile.h"
#include "settings/IntegerRule.h"
#include "settings/SettingsFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using letrano::fuzz::require;
using letrano::settings::IniFile;

namespace {

constexpr std::string_view kSection = "Form";

enum class Kind { Flag, Name, Number };

struct Key {
    std::string_view name;
    Kind kind;
    int defaultValue;
};

// The eight keys the program keeps, as the settings file names them.
constexpr std::array<Key, 8> kKeys = {{
    {"Coche1", Kind::Flag, 1},
    {"Coche2", Kind::Flag, 1},
    {"Coche3", Kind::Flag, 0},
    {"Coche4", Kind::Flag, 0},
    {"Police", Kind::Name, 0},
    {"Clavier", Kind::Name, 0},
    {"Taille", Kind::Number, 12},
    {"Vitesse", Kind::Number, 10},
}};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A read trims blanks and drops one pair of quotes, so a value is only written when
// neither would change it: then it must read back exactly.
std::string readableName(std::string_view value) {
    value = value.substr(0, letrano::settings::kMaxFontNameLength);
    for (;;) {
        const std::string_view trimmed = trimBlanks(value);
        if (trimmed.size() >= 2 && (trimmed.front() == '"' || trimmed.front() == '\'') &&
            trimmed.back() == trimmed.front()) {
            value = trimmed.substr(1, trimmed.size() - 2);
        } else if (trimmed.size() != value.size()) {
            value = trimmed;
        } else {
            return std::string(value);
        }
    }
}

struct Line {
    std::string_view text;
    std::string_view lineBreak;
};

// Lines as the file has them: CR LF, a lone CR or a lone LF ends one.
std::vector<Line> splitLines(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        std::size_t next = end;
        if (next < bytes.size()) {
            ++next;
            if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n')
                ++next;
        }
        lines.push_back({bytes.substr(start, end - start), bytes.substr(end, next - end)});
        start = next;
    }
    return lines;
}

// An entry for one of the eight keys, in any section: a write may rewrite it. Taking
// every section keeps this simple and never wrongly blames a write.
bool mayBeRewritten(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    const std::string_view name = trimBlanks(line.substr(0, equals));
    for (const Key& key : kKeys) {
        if (sameName(name, key.name))
            return true;
    }
    return false;
}

// Every other line of the input is still there, in order, with its own line break;
// only the last one may have gained the CR LF that a line added after it needs.
void checkOtherLinesKept(std::string_view input, std::string_view output) {
    const std::vector<Line> after = splitLines(output);
    std::size_t next = 0;
    for (const Line& line : splitLines(input)) {
        if (mayBeRewritten(line.text))
            continue;
        while (next < after.size() &&
               !(after[next].text == line.text &&
                 (after[next].lineBreak == line.lineBreak ||
                  (line.lineBreak.empty() && after[next].lineBreak == "\r\n"))))
            ++next;
        require(next < after.size(), "a line that was not written is kept byte for byte");
        ++next;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    IniFile file = IniFile::parse(input);
    require(file.serialise() == input, "parsing keeps the bytes");

    std::array<std::string, kKeys.size()> written;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const Key& key = kKeys[i];
        const std::optional<std::string> stored = file.read(kSection, key.name);
        if (stored) {
            require(stored->size() <= IniFile::kMaxValueLength, "a read is cut to its length");
            require(stored->find_first_of("\r\n") == std::string::npos,
                    "a read value holds no line break");
        }
        const int number = letrano::settings::readInteger(stored, key.defaultValue);
        switch (key.kind) {
        case Kind::Flag:
            written[i] = number != 0 ? "1" : "0";
            break;
        case Kind::Number:
            written[i] = std::to_string(number);
            break;
        case Kind::Name:
            written[i] = readableName(stored.value_or(std::string()));
            break;
        }
        try {
            file.write(kSection, key.name, written[i]);
        } catch (const std::invalid_argument&) {
            require(false, "a value without line breaks can be written");
        }
    }

    const std::string output = file.serialise();
    const IniFile again = IniFile::parse(output);
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const std::optional<std::string> stored = again.read(kSection, kKeys[i].name);
        require(stored.has_value() && *stored == written[i], "a written key reads back its value");
        if (kKeys[i].kind == Kind::Number)
            require(std::to_string(letrano::settings::readInteger(stored, 0)) == written[i],
                    "a written number reads back as the same number");
    }
    checkOtherLinesKept(input, output);
    return 0;
}
