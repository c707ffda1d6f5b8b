// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrases/PhraseEditing.h"

#include <algorithm>

namespace letrano::phrases {

namespace {

// Holds the groups being edited and applies one change at a time to them in memory; writing them
// to a file is left to the caller. Each operation checks its places and text first and touches the
// list last, so a refusal changes nothing. An empty result means the change is accepted, a text
// says why not. Groups and phrases are known by their index, which a removal or a move can shift.
constexpr const char* kNoGroup = "Choisissez d'abord un groupe";
constexpr const char* kNoPhrase = "Choisissez d'abord une phrase";

// The place `by` away from `at` within `size`, if there is one.
std::optional<std::size_t> moved(std::size_t at, int by, std::size_t size) {
    // Only the sign of `by` counts. Among 3 entries, place 1 up gives 0, while place 0 up and
    // place 2 down give nothing. The test at 0 also keeps the unsigned subtraction below from
    // wrapping round.
    if (at >= size || (by < 0 && at == 0) || (by > 0 && at + 1 >= size))
        return std::nullopt;
    return by < 0 ? at - 1 : at + 1;
}

} // namespace

// `except` is the index left out of the search for a double: renaming passes the group's own, so
// that it may keep its name, and adding passes the size, which matches no group. Names are
// compared byte for byte, so "Besoins" and "besoins" are two names.
std::optional<std::string> PhraseEditing::nameProblem(std::string_view name,
                                                      std::size_t except) const {
    if (auto problem = groupNameProblem(name))
        return problem;
    const std::string kept = trimmed(name);
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        if (i != except && m_groups[i].name == kept)
            return "Un groupe porte déjà ce nom";
    }
    return std::nullopt;
}

std::optional<std::string> PhraseEditing::addGroup(std::string_view name) {
    if (auto problem = nameProblem(name, m_groups.size()))
        return problem;
    m_groups.push_back({trimmed(name), {}});
    return std::nullopt;
}

std::optional<std::string> PhraseEditing::renameGroup(std::size_t group, std::string_view name) {
    if (group >= m_groups.size())
        return kNoGroup;
    if (auto problem = nameProblem(name, group))
        return problem;
    m_groups[group].name = trimmed(name);
    return std::nullopt;
}

// The group's phrases go with it, and every later group moves down one index.
std::optional<std::string> PhraseEditing::removeGroup(std::size_t group) {
    if (group >= m_groups.size())
        return kNoGroup;
    m_groups.erase(m_groups.begin() + static_cast<std::ptrdiff_t>(group));
    return std::nullopt;
}

std::optional<std::string> PhraseEditing::moveGroup(std::size_t group, int by) {
    const std::optional<std::size_t> to = moved(group, by, m_groups.size());
    // A group already at the end it is pushed towards is no error: the result is empty and the
    // order stays. Only an index past the list gives the message.
    if (!to)
        return group < m_groups.size() ? std::optional<std::string>() : kNoGroup;
    std::swap(m_groups[group], m_groups[*to]);
    return std::nullopt;
}

std::optional<std::string> PhraseEditing::addPhrase(std::size_t group, std::string_view text) {
    if (group >= m_groups.size())
        return kNoGroup;
    if (auto problem = phraseProblem(text))
        return problem;
    m_groups[group].phrases.push_back(trimmed(text));
    return std::nullopt;
}

// The group must be checked before its phrases are looked at, or the index would reach outside the
// list.
std::optional<std::string> PhraseEditing::changePhrase(std::size_t group, std::size_t phrase,
                                                       std::string_view text) {
    if (group >= m_groups.size())
        return kNoGroup;
    if (phrase >= m_groups[group].phrases.size())
        return kNoPhrase;
    if (auto problem = phraseProblem(text))
        return problem;
    m_groups[group].phrases[phrase] = trimmed(text);
    return std::nullopt;
}

std::optional<std::string> PhraseEditing::removePhrase(std::size_t group, std::size_t phrase) {
    if (group >= m_groups.size())
        return kNoGroup;
    std::vector<std::string>& phrases = m_groups[group].phrases;
    if (phrase >= phrases.size())
        return kNoPhrase;
    phrases.erase(phrases.begin() + static_cast<std::ptrdiff_t>(phrase));
    return std::nullopt;
}

std::optional<std::string> PhraseEditing::movePhrase(std::size_t group, std::size_t phrase,
                                                     int by) {
    if (group >= m_groups.size())
        return kNoGroup;
    std::vector<std::string>& phrases = m_groups[group].phrases;
    const std::optional<std::size_t> to = moved(phrase, by, phrases.size());
    // As for groups, a phrase at the edge stays where it is without a message; it never passes
    // into the next group.
    if (!to)
        return phrase < phrases.size() ? std::optional<std::string>() : kNoPhrase;
    std::swap(phrases[phrase], phrases[*to]);
    return std::nullopt;
}

} // namespace letrano::phrases
