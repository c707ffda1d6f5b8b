// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/UserLetters.h"

#include <algorithm>

namespace letrano::predict {

namespace {

// The line break as one character, as the model counts it: CR LF and a lone CR alike;
// a text that starts the notepad's starts after a line break.
std::string folded(std::string_view text, bool startsText) {
    std::string out;
    out.reserve(text.size() + 1);
    if (startsText)
        out += '\n';
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Enough of the text before a piece for its first character's context.
constexpr std::size_t kLookBack = 2 * UserLetters::kContext + 2;

} // namespace

void UserLetters::learn(std::string_view text, std::size_t from) {
    from = std::min(from, text.size());
    const std::size_t start = from - std::min(from, kLookBack);
    const std::string before = folded(text.substr(start, from - start), start == 0);
    count(before + folded(text.substr(from), false), before.size());
    m_kept.append(text.substr(from));
    if (m_kept.size() > kKeptBytes) {
        // The oldest half goes, and the counts are made again from what is left.
        m_kept.erase(0, m_kept.size() - kKeptBytes / 2);
        m_following.clear();
        count(folded(m_kept, true), 1);
    }
}

void UserLetters::count(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        for (std::size_t length = 0; length <= std::min(kContext, i); ++length) {
            Following& following = m_following[std::string(text.substr(i - length, length))];
            const auto at = std::lower_bound(
                following.begin(), following.end(), next,
                [](const auto& entry, unsigned char symbol) { return entry.first < symbol; });
            if (at != following.end() && at->first == next)
                ++at->second;
            else
                following.insert(at, {next, 1});
            // A context reaches back to a line break, never past it.
            if (length > 0 && text[i - length] == '\n')
                break;
        }
    }
}

std::span<const std::pair<unsigned char, std::uint32_t>> UserLetters::after(
    std::string_view context) const {
    const auto found = m_following.find(std::string(context));
    if (found == m_following.end())
        return {};
    return found->second;
}

UserLetters UserLetters::parse(std::string_view bytes) {
    UserLetters letters;
    const std::string_view kept = bytes.substr(bytes.size() - std::min(bytes.size(), kKeptBytes));
    letters.m_kept = kept;
    letters.count(folded(kept, true), 1);
    return letters;
}

} // namespace letrano::predict
