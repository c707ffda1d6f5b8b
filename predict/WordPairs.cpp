// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/WordPairs.h"
#include "predict/ListText.h"
#include "notepad/Cp1252.h"

#include "predict/FrenchPairsText.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

namespace letrano::predict {

namespace {

// Turns tab-separated lines of word pairs into a compact table that is looked up by rank. Each
// line goes through entryOf, which resolves its two words to lexicon ranks, with one RankCache per
// column. parse then sorts the entries twice, once to drop repeated pairs and once for the final
// order, and lays the followers end to end in one vector. The offsets and totals built beside it
// let after and totalAfter answer without searching.
struct Entry {
    std::uint32_t previous = 0;
    WordPairs::Follower follower;
};

// The lines come grouped by previous word: the last word looked up is asked first.
class RankCache {
public:
    explicit RankCache(const Lexicon& lexicon) : m_lexicon(lexicon) {}

    std::optional<std::uint32_t> rankOf(std::string_view utf8) {
        if (utf8 == m_utf8)
            return m_rank;
        // A miss is remembered as well as a hit; clearing the rank first keeps an unknown word
        // from inheriting the rank of the word before it.
        m_utf8 = utf8;
        m_rank.reset();
        if (const std::optional<std::string> word = notepad::utf8ToCp1252(utf8)) {
            if (const std::optional<std::size_t> rank = m_lexicon.find(*word))
                m_rank = static_cast<std::uint32_t>(*rank);
        }
        return m_rank;
    }

private:
    const Lexicon& m_lexicon;
    // A view, not a copy: the text it points into must outlive the cache.
    std::string_view m_utf8;
    std::optional<std::uint32_t> m_rank;
};

std::optional<Entry> entryOf(std::string_view line, RankCache& previousRanks,
                             RankCache& wordRanks) {
    const std::size_t first = line.find('\t');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = line.find('\t', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::uint32_t> count = positiveCount(line.substr(second + 1));
    if (!count)
        return std::nullopt;
    const std::optional<std::uint32_t> previous = previousRanks.rankOf(line.substr(0, first));
    // For "le<TAB>chat<TAB>12" the tabs are at 2 and 7, so the word is the 4 bytes from 3.
    const std::optional<std::uint32_t> word =
        wordRanks.rankOf(line.substr(first + 1, second - first - 1));
    if (!previous || !word)
        return std::nullopt;
    return Entry{*previous, {*word, *count}};
}

template <class T> std::size_t capacityBytes(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

} // namespace

WordPairs WordPairs::parse(std::string_view utf8Text, const Lexicon& lexicon) {
    std::vector<Entry> entries;
    RankCache previousRanks(lexicon);
    RankCache wordRanks(lexicon);
    while (const std::optional<std::string_view> line = takeListLine(utf8Text)) {
        if (const std::optional<Entry> entry = entryOf(*line, previousRanks, wordRanks))
            entries.push_back(*entry);
    }
    // The first line of a pair wins, then each word's followers go most counted first.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // The count is left out of the key, so repeats of a pair stay in text order and unique
        // keeps the first.
        return std::tie(a.previous, a.follower.rank) < std::tie(b.previous, b.follower.rank);
    });
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const Entry& a, const Entry& b) {
                                  return a.previous == b.previous &&
                                         a.follower.rank == b.follower.rank;
                              }),
                  entries.end());
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // The counts are swapped between the two sides to sort them downwards.
        return std::tuple(a.previous, b.follower.count, a.follower.rank) <
               std::tuple(b.previous, a.follower.count, b.follower.rank);
    });

    WordPairs pairs;
    pairs.m_first.assign(lexicon.size() + 1, 0);
    pairs.m_totals.assign(lexicon.size(), 0);
    pairs.m_followers.reserve(entries.size());
    for (const Entry& entry : entries) {
        // Counted one slot up, so that the running sum below yields starts: follower counts 2, 0,
        // 1 give 0, 2, 0, 1, then 0, 2, 2, 3.
        ++pairs.m_first[entry.previous + 1];
        pairs.m_totals[entry.previous] += entry.follower.count;
        pairs.m_followers.push_back(entry.follower);
    }
    for (std::size_t rank = 1; rank < pairs.m_first.size(); ++rank)
        pairs.m_first[rank] += pairs.m_first[rank - 1];
    return pairs;
}

const WordPairs& WordPairs::french() {
    static const WordPairs pairs = parse(frenchPairsText(), Lexicon::french());
    return pairs;
}

// The span points into m_followers and must not outlive this object.
std::span<const WordPairs::Follower> WordPairs::after(std::size_t previous) const {
    // With 3 words m_first has 4 slots: rank 2 passes, rank 3 gets an empty span.
    if (previous + 1 >= m_first.size())
        return {};
    return std::span<const Follower>(m_followers)
        .subspan(m_first[previous], m_first[previous + 1] - m_first[previous]);
}

std::uint64_t WordPairs::totalAfter(std::size_t previous) const {
    // Also 0 for a known word without followers, so check before dividing by it.
    return previous < m_totals.size() ? m_totals[previous] : 0;
}

std::size_t WordPairs::memoryBytes() const {
    return sizeof(*this) + capacityBytes(m_first) + capacityBytes(m_followers) +
           capacityBytes(m_totals);
}

} // namespace letrano::predict
