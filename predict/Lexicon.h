// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::predict {

// The words the predictor knows before the user writes any, with their frequency;
// Windows-1252 bytes, immutable. Rank 0 is the most frequent word.
class Lexicon {
public:
    // A half-open range of positions in the order of folded keys.
    struct KeyRange {
        std::size_t first = 0;
        std::size_t last = 0;
        std::size_t size() const { return last - first; }
    };

    // Reads "word<TAB>frequency" lines (UTF-8, "#" starts a comment line). Skipped: lines of
    // another shape, frequencies that are not a positive integer, words Windows-1252 cannot
    // hold, words that are not letters joined by ' ’ or -, and a word seen before.
    static Lexicon parse(std::string_view utf8Text);
    // The French lexicon built into the program, read on first use.
    static const Lexicon& french();

    std::size_t size() const { return m_words.size(); }
    std::string_view word(std::size_t rank) const { return m_words[rank]; }
    std::uint32_t frequency(std::size_t rank) const { return m_frequencies[rank]; }
    // The frequency of the most frequent word; 1 for an empty lexicon.
    std::uint32_t topFrequency() const;
    // The sum of all words' frequencies: a frequency over it is the word's share of
    // what is written.
    std::uint64_t totalFrequency() const { return m_totalFrequency; }

    // The words whose folded key starts with keyPrefix.
    KeyRange rangeOf(std::string_view keyPrefix) const;
    // Whether a word in the range has a longer key than keyPrefix, the key the range was
    // found with: what is typed can still grow into a word.
    bool growsBeyond(KeyRange range, std::string_view keyPrefix) const;
    // Whether the word of this rank is in the range.
    bool holds(KeyRange range, std::size_t rank) const {
        const std::size_t position = m_keyPosition[rank];
        return position >= range.first && position < range.last;
    }
    // Calls visit(rank) for the words of the range, most frequent first, until it
    // returns false.
    template <class Visit> void visitBestFirst(KeyRange range, Visit&& visit) const;

    // The rank of the word spelt exactly so.
    std::optional<std::size_t> find(std::string_view word) const;
    // The rank of the most frequent word that differs from this one in case only.
    std::optional<std::size_t> findIgnoringCase(std::string_view word) const;

    // The bytes the lexicon holds, counting each container's capacity.
    std::size_t memoryBytes() const;

private:
    // A range this small is sorted on the spot; a larger one is walked in rank order.
    static constexpr std::size_t kSortedRangeLimit = 64;

    std::vector<std::string> m_words;
    std::vector<std::uint32_t> m_frequencies;
    std::uint64_t m_totalFrequency = 0;
    std::vector<std::string> m_keys;
    // Ranks in the order of (folded key, rank), and the place of each rank in it.
    std::vector<std::uint32_t> m_byKey;
    std::vector<std::uint32_t> m_keyPosition;
};

template <class Visit> void Lexicon::visitBestFirst(KeyRange range, Visit&& visit) const {
    if (range.size() <= kSortedRangeLimit) {
        std::uint32_t ranks[kSortedRangeLimit];
        std::copy(m_byKey.begin() + static_cast<std::ptrdiff_t>(range.first),
                  m_byKey.begin() + static_cast<std::ptrdiff_t>(range.last), ranks);
        std::sort(ranks, ranks + range.size());
        for (std::size_t i = 0; i < range.size(); ++i) {
            if (!visit(std::size_t{ranks[i]}))
                return;
        }
        return;
    }
    // The walk stops as soon as the caller has enough, so a short prefix, whose range is
    // large, looks at few words.
    for (std::size_t rank = 0; rank < m_words.size(); ++rank) {
        const std::size_t position = m_keyPosition[rank];
        if (position >= range.first && position < range.last && !visit(rank))
            return;
    }
}

} // namespace letrano::predict
