// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/PassedWords.h"

#include "notepad/Cp1252.h"

#include <algorithm>

namespace letrano::scan {

namespace {

// Enough of what comes before a word to tell it from another begun at the same place.
constexpr std::size_t kLeadLength = 16;

std::string_view leadOf(std::string_view before, std::size_t start) {
    const std::size_t from = start - std::min(start, kLeadLength);
    return before.substr(from, start - from);
}

std::string smallLetters(std::string_view word) {
    std::string small(word);
    for (char& c : small)
        c = notepad::cp1252Lower(c);
    return small;
}

} // namespace

bool PassedWords::sameWord(std::string_view before, std::size_t start) const {
    return start == m_start && start <= before.size() && leadOf(before, start) == m_lead;
}

bool PassedWords::passed(std::string_view before, std::size_t start, std::string_view typed,
                         std::string_view word) const {
    if (m_shown.empty() || !sameWord(before, start))
        return false;
    const std::string small = smallLetters(word);
    return std::any_of(m_shown.begin(), m_shown.end(), [&](const Shown& shown) {
        return shown.word == small && typed.size() > shown.typed.size() &&
               typed.starts_with(shown.typed);
    });
}

void PassedWords::shown(std::string_view before, std::size_t start, std::string_view typed,
                        const std::vector<std::string>& words) {
    if (sameWord(before, start)) {
        // What was shown for letters since erased, or for these very letters, goes.
        std::erase_if(m_shown, [&](const Shown& shown) {
            return !typed.starts_with(shown.typed) || shown.typed.size() == typed.size();
        });
    } else {
        m_start = start;
        m_lead = std::string(leadOf(before, start));
        m_shown.clear();
    }
    for (const std::string& word : words)
        m_shown.push_back({std::string(typed), smallLetters(word)});
}

} // namespace letrano::scan
