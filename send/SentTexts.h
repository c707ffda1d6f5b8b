// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::send {

// A text that went to another application, so that none is ever lost. UTF-8.
struct SentText {
    std::string date;        // "2027-01-03 08:15"
    std::string destination; // the name the window showed for it
    std::string text;

    bool operator==(const SentText&) const = default;
};

// The file's lines, one text each: date, destination and text apart by tabs, with
// "\\", "\t", "\n" and "\r" escaped. A line that cannot be read is passed by, so that
// damage costs only the texts it touched.
std::string formatSentTexts(const std::deque<SentText>& texts);
std::deque<SentText> parseSentTexts(std::string_view bytes);

// The last texts sent, oldest first, kept in a file of the data folder that only the
// user may read ("letrano.ENVOIS").
class SentTexts {
public:
    static constexpr std::size_t kKept = 50;

    // Reads what the file holds; none keeps the texts for this run only.
    void usePath(std::optional<std::string> path);
    const std::deque<SentText>& texts() const { return m_texts; }
    // Keeps one more, the oldest going beyond kKept, and writes the file again safely.
    // False when the file could not be written: the texts stay kept for this run.
    bool add(SentText text);

private:
    std::optional<std::string> m_path;
    std::deque<SentText> m_texts;
};

} // namespace letrano::send
