// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phrases/PhraseText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace letrano::phrases {

// What "Phrases..." does to the helper's phrases and groups. Each change is refused,
// with why (French), when the text could not be kept or the place is none; the
// phrases are then as they were. Texts are UTF-8 and kept trimmed.
class PhraseEditing {
public:
    explicit PhraseEditing(std::vector<PhraseGroup> groups) : m_groups(std::move(groups)) {}

    const std::vector<PhraseGroup>& groups() const { return m_groups; }

    std::optional<std::string> addGroup(std::string_view name);
    std::optional<std::string> renameGroup(std::size_t group, std::string_view name);
    std::optional<std::string> removeGroup(std::size_t group);
    // One place up (-1) or down (+1).
    std::optional<std::string> moveGroup(std::size_t group, int by);

    std::optional<std::string> addPhrase(std::size_t group, std::string_view text);
    std::optional<std::string> changePhrase(std::size_t group, std::size_t phrase,
                                            std::string_view text);
    std::optional<std::string> removePhrase(std::size_t group, std::size_t phrase);
    std::optional<std::string> movePhrase(std::size_t group, std::size_t phrase, int by);

private:
    std::optional<std::string> nameProblem(std::string_view name, std::size_t except) const;

    std::vector<PhraseGroup> m_groups;
};

} // namespace letrano::phrases
