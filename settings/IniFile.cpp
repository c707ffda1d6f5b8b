// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

#include <stdexcept>

namespace letrano::settings {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Narrows the view without copying, so the result still points into the caller's bytes. Text made
// only of blanks comes back empty.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Bytes outside A to Z must match exactly, so accented letters differ by case.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// One line of the file: its text is [start, end), its break [end, next).
struct LineSpan {
    std::size_t start;
    std::size_t end;
    std::size_t next;

    // False only for a last line that runs to the end of the bytes.
    bool hasBreak() const { return next != end; }
};

// For "a=1\r\nb" from 0 this gives start 0, end 3, next 5. When start lies before the end of the
// bytes, next is always greater than start, which lets the loops in read and write finish.
LineSpan lineAt(std::string_view bytes, std::size_t start) {
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    if (end == bytes.size())
        return {start, end, end};
    std::size_t next = end + 1;
    // CR LF is taken as one break; otherwise the LF would count as an extra empty line.
    if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n')
        ++next;
    return {start, end, next};
}

enum class LineKind { Other, Section, Entry };

struct LineMeaning {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view value;
};

// The order of the tests matters: "[a=b]" is a section and ";a=b" a comment, though both hold "=".
// For "a = b=c" the name is "a" and the value "b=c". Name and value are views into the line.
LineMeaning meaningOf(std::string_view line) {
    const std::string_view body = trimBlanks(line);
    if (body.empty() || body.front() == ';')
        return {};
    if (body.front() == '[') {
        const std::size_t close = body.find(']');
        if (close == std::string_view::npos)
            return {};
        return {LineKind::Section, trimBlanks(body.substr(1, close - 1)), {}};
    }
    const std::size_t equals = body.find('=');
    if (equals == std::string_view::npos)
        return {};
    return {LineKind::Entry, trimBlanks(body.substr(0, equals)),
            trimBlanks(body.substr(equals + 1))};
}

bool holdsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Runs the names through the same parser that reads the file: the key "a=b" comes back as "a",
// differs and is refused. Line breaks need their own test because meaningOf takes its text as a
// single line and would let them through.
void requireReadableBack(std::string_view section, std::string_view key, std::string_view value) {
    const std::string header = '[' + std::string(section) + ']';
    const LineMeaning asHeader = meaningOf(header);
    if (holdsLineBreak(section) || asHeader.kind != LineKind::Section || asHeader.name != section)
        throw std::invalid_argument("section name unfit for an initialization file");
    const std::string entry = std::string(key) + "=";
    const LineMeaning asEntry = meaningOf(entry);
    if (holdsLineBreak(key) || asEntry.kind != LineKind::Entry || asEntry.name != key)
        throw std::invalid_argument("key name unfit for an initialization file");
    if (holdsLineBreak(value))
        throw std::invalid_argument("value unfit for an initialization file");
}

std::string_view withoutQuotes(std::string_view value) {
    // The size test keeps a lone quotation mark from matching itself as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

IniFile IniFile::parse(std::string_view bytes) {
    IniFile file;
    file.m_bytes.assign(bytes);
    return file;
}

std::optional<std::string> IniFile::read(std::string_view section, std::string_view key) const {
    const std::string_view bytes = m_bytes;
    bool inSection = false;
    for (std::size_t position = 0; position < bytes.size();) {
        const LineSpan line = lineAt(bytes, position);
        position = line.next;
        const LineMeaning meaning = meaningOf(bytes.substr(line.start, line.end - line.start));
        if (meaning.kind == LineKind::Section) {
            // The next header ends the search, so a later section of the same name is not
            // consulted.
            if (inSection)
                return std::nullopt;
            inSection = sameName(meaning.name, section);
        } else if (meaning.kind == LineKind::Entry && inSection && sameName(meaning.name, key)) {
            // Quotes go before the cut, so they don't use up the length limit.
            return std::string(withoutQuotes(meaning.value).substr(0, kMaxValueLength));
        }
    }
    return std::nullopt;
}

void IniFile::write(std::string_view section, std::string_view key, std::string_view value) {
    // Checked before anything is changed, so a throw leaves the bytes as they were.
    requireReadableBack(section, key, value);
    // This view and the names taken from it point into m_bytes and don't outlive a change to it.
    // That is why the replacement is built in its own string, and why the insertion waits until
    // the scan is over and uses offsets.
    const std::string_view bytes = m_bytes;
    bool inSection = false;
    bool sectionFound = false;
    LineSpan insertAfter{};
    for (std::size_t position = 0; position < bytes.size();) {
        const LineSpan line = lineAt(bytes, position);
        position = line.next;
        const LineMeaning meaning = meaningOf(bytes.substr(line.start, line.end - line.start));
        if (meaning.kind == LineKind::Section) {
            if (inSection)
                break;
            if (!sectionFound && sameName(meaning.name, section)) {
                inSection = sectionFound = true;
                insertAfter = line;
            }
        } else if (meaning.kind == LineKind::Entry && inSection) {
            if (sameName(meaning.name, key)) {
                std::string replacement(meaning.name);
                replacement += '=';
                replacement += value;
                // Only the text is replaced, not its break: writing 2 over "  Key = 1" leaves
                // "Key=2".
                m_bytes.replace(line.start, line.end - line.start, replacement);
                return;
            }
            // In "[A]\r\nx=1\r\n\r\n[B]" this ends on the line x=1, whose next is 10, so a new key
            // lands before the blank line.
            insertAfter = line;
        }
    }

    std::string added;
    std::size_t at = m_bytes.size();
    if (sectionFound) {
        at = insertAfter.next;
        // "[A]\r\nx=1" has no final break; without this one, the new key would run on from "x=1".
        if (!insertAfter.hasBreak())
            added += kLineBreak;
    } else {
        // An empty file gets no break first, so its header starts at the first byte.
        if (!m_bytes.empty() && m_bytes.back() != '\r' && m_bytes.back() != '\n')
            added += kLineBreak;
        added += '[';
        added += section;
        added += ']';
        added += kLineBreak;
    }
    added += key;
    added += '=';
    added += value;
    added += kLineBreak;
    m_bytes.insert(at, added);
}

std::string IniFile::serialise() const {
    return m_bytes;
}

} // namespace letrano::settings
