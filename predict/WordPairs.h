// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/Lexicon.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace letrano::predict {

// How often each word of a lexicon is written right after another in one sentence,
// counted in written French; immutable. Words are the lexicon's ranks.
class WordPairs {
public:
    struct Follower {
        std::uint32_t rank = 0;
        std::uint32_t count = 0;
        bool operator==(const Follower&) const = default;
    };

    // Reads "previous<TAB>word<TAB>count" lines (UTF-8, "#" starts a comment line).
    // Skipped: lines of another shape, counts that are not a positive integer, words the
    // lexicon does not spell so, and a pair seen before.
    static WordPairs parse(std::string_view utf8Text, const Lexicon& lexicon);
    // The French pairs built into the program, of Lexicon::french()'s words, read on
    // first use.
    static const WordPairs& french();

    // The words seen after the word of rank `previous`, most often seen first (equal
    // counts by rank).
    std::span<const Follower> after(std::size_t previous) const;
    // The sum of the counts of those words.
    std::uint64_t totalAfter(std::size_t previous) const;
    std::size_t size() const { return m_followers.size(); }

    // The bytes the pairs hold, counting each container's capacity.
    std::size_t memoryBytes() const;

private:
    // Where the followers of each rank start in m_followers; one more for the end.
    std::vector<std::uint32_t> m_first;
    std::vector<Follower> m_followers;
    std::vector<std::uint64_t> m_totals;
};

} // namespace letrano::predict
