// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::phrases {

// A group of ready phrases ("Réponses", "Besoins"), in the order the helper gave them.
// Texts are UTF-8, each holding only what the notepad can hold.
struct PhraseGroup {
    std::string name;
    std::vector<std::string> phrases;

    bool operator==(const PhraseGroup&) const = default;
};

inline constexpr std::size_t kMaxPhraseCharacters = 500;
inline constexpr std::size_t kMaxGroupNameCharacters = 60;
inline constexpr std::size_t kMaxPhrasesFileBytes = 1024 * 1024;
// The group of the phrases a hand-made file gives before any heading.
inline constexpr const char* kUngroupedName = "Mes phrases";

// What a phrases file gave: its groups, and the lines that made no sense (not UTF-8, a
// sign the notepad cannot hold, a phrase too long, an empty heading) as they were, so
// that they can be kept aside.
struct PhrasesReading {
    std::vector<PhraseGroup> groups;
    std::vector<std::string> setAside;
};

// The file: a heading "[Réponses]" starts each group, then its phrases one a line.
// Blank lines, blanks around a line, CR LF and a byte order mark are passed by; a
// heading met twice adds to its first group.
PhrasesReading parsePhrases(std::string_view bytes);
std::string formatPhrases(const std::vector<PhraseGroup>& groups);

// Why a text cannot be a phrase or a group's name (French, for the user), or nothing.
// A text is trimmed of its blanks before it is kept.
std::optional<std::string> phraseProblem(std::string_view utf8);
std::optional<std::string> groupNameProblem(std::string_view utf8);
std::string trimmed(std::string_view text);

} // namespace letrano::phrases
