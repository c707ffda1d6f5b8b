// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "send/SentTexts.h"

#include "core/ReplaceFile.h"
#include "notepad/Cp1252.h"

#include <array>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace letrano::send {

namespace {

// A record is one line of three fields, date, destination and text, parted by tabs. Escaping tabs
// and line breaks inside a field keeps those separators unambiguous, and escaping the backslash
// keeps the escapes themselves so: a text of "a", line feed, "b" is stored as the four characters
// a\nb.
constexpr std::array<std::pair<char, char>, 4> kEscapes = {
    {{'\\', '\\'}, {'\t', 't'}, {'\n', 'n'}, {'\r', 'r'}}};

void appendEscaped(std::string& out, std::string_view field) {
    for (const char c : field) {
        bool escaped = false;
        for (const auto& [plain, letter] : kEscapes) {
            if (c == plain) {
                out += '\\';
                out += letter;
                escaped = true;
            }
        }
        if (!escaped)
            out += c;
    }
}

// Undoes appendEscaped(). A backslash at the very end, or one before a letter that is not in the
// table, makes the whole field invalid instead of being guessed at.
std::optional<std::string> unescaped(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size())
            return std::nullopt;
        bool known = false;
        for (const auto& [plain, letter] : kEscapes) {
            if (field[i] == letter) {
                out += plain;
                known = true;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return out;
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!notepad::takeUtf8Character(text))
            return false;
    }
    return true;
}

std::optional<SentText> parseLine(std::string_view line) {
    std::array<std::string, 3> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The first two fields must end at a tab; the last takes the rest of the line. With fewer
        // than two tabs the line is refused.
        const std::size_t tab = i + 1 < fields.size() ? line.find('\t') : line.size();
        if (tab == std::string_view::npos)
            return std::nullopt;
        const std::optional<std::string> field = unescaped(line.substr(0, tab));
        // Checked after unescaping, on the bytes that would be used.
        if (!field || !isUtf8(*field))
            return std::nullopt;
        fields[i] = *field;
        line.remove_prefix(tab == line.size() ? tab : tab + 1);
    }
    // The date and the destination may be empty, the text may not.
    if (fields[2].empty())
        return std::nullopt;
    return SentText{fields[0], fields[1], fields[2]};
}

} // namespace

std::string formatSentTexts(const std::deque<SentText>& texts) {
    std::string out;
    for (const SentText& sent : texts) {
        appendEscaped(out, sent.date);
        out += '\t';
        appendEscaped(out, sent.destination);
        out += '\t';
        appendEscaped(out, sent.text);
        out += '\n';
    }
    return out;
}

// A line that does not parse is skipped and the others are still read; a last line without its
// line feed counts too. Dropping from the front leaves the newest kKept records, as the file runs
// from oldest to newest.
std::deque<SentText> parseSentTexts(std::string_view bytes) {
    std::deque<SentText> texts;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (std::optional<SentText> sent = parseLine(line)) {
            texts.push_back(std::move(*sent));
            if (texts.size() > SentTexts::kKept)
                texts.pop_front();
        }
    }
    return texts;
}

void SentTexts::usePath(std::optional<std::string> path) {
    m_path = std::move(path);
    m_texts.clear();
    if (!m_path)
        return;
    std::ifstream file(*m_path, std::ios::binary);
    // A file that cannot be opened gives no bytes, and so an empty list rather than an error.
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    m_texts = parseSentTexts(bytes);
}

bool SentTexts::add(SentText text) {
    m_texts.push_back(std::move(text));
    if (m_texts.size() > kKept)
        m_texts.pop_front();
    // Without a path the texts live in memory only, and that counts as kept.
    if (!m_path)
        return true;
    // Made for the user alone before anything is written in it; the safe writing
    // keeps the file's permissions.
    if (const int fd = ::open(m_path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        fd >= 0)
        ::close(fd);
    // The whole list is written each time, since the oldest record may just have been dropped.
    // When this fails the text is still in m_texts, so the next add() writes it again. With
    // O_EXCL, the open above fails on an existing file and leaves it untouched.
    return replaceFile(*m_path, formatSentTexts(m_texts));
}

} // namespace letrano::send
