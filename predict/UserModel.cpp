// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/UserModel.h"

#include "predict/Letters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace letrano::predict {

namespace {

bool isLearnable(std::string_view word) {
    return word.size() <= UserModel::kMaxWordBytes && isWord(word);
}

// A full count stays at its maximum, since wrapping to 0 would make the most used entry look the
// least used; lastUse still moves.
void countUse(std::uint32_t& count, std::uint64_t& lastUse, std::uint64_t clock) {
    if (count < std::numeric_limits<std::uint32_t>::max())
        ++count;
    lastUse = clock;
}

// The entry of lowest standing; the first of them on a tie.
template <class Entry> void dropLeastValuable(std::vector<Entry>& entries) {
    const auto least =
        std::min_element(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return UserModel::standing(a.count, a.lastUse) <
                   UserModel::standing(b.count, b.lastUse);
        });
    // Entries must not be empty here, as end() cannot be erased; callers come only when their list
    // is full. Erasing keeps the others in order but invalidates iterators from this point on.
    entries.erase(least);
}

auto wordOrder(const UserWord& entry) {
    return std::tie(entry.key, entry.word);
}

auto pairOrder(const UserPair& entry) {
    return std::tie(entry.previous, entry.word);
}

} // namespace

// Both terms are powers of two, so they add: 8 uses, the last at clock 4000, give 3 + 2 = 5, as
// much as 32 uses ending at clock 0. Slot 0 of the table stays 0.
double UserModel::standing(std::uint32_t count, std::uint64_t lastUse) {
    // Most counts are small: their logarithms are looked up, which makes a scan of every
    // learnt word several times quicker.
    static const std::array<double, 256> kLog2 = [] {
        std::array<double, 256> table{};
        for (std::size_t i = 1; i < table.size(); ++i)
            table[i] = std::log2(static_cast<double>(i));
        return table;
    }();
    const double uses = count < kLog2.size() ? kLog2[count] : std::log2(static_cast<double>(count));
    return uses + static_cast<double>(lastUse) / kHalfLife;
}

void UserModel::learn(std::string_view word, std::string_view previous) {
    if (!isLearnable(word))
        return;
    // The clock moves before either entry is counted, so the word and its pair get the same
    // lastUse and no lastUse exceeds the clock, a rule parse checks.
    ++m_clock;
    learnWord(word);
    // A previous word that cannot be learnt costs only the pair; the word itself is already
    // counted.
    if (isLearnable(previous))
        learnPair(previous, word);
}

void UserModel::learnWord(std::string_view word) {
    // A new entry starts at count 0 because countUse below serves new and old entries alike and
    // brings it to 1.
    UserWord entry{std::string(word), foldedKey(word), 0, 0};
    const auto before = [](const UserWord& a, const UserWord& b) {
        return wordOrder(a) < wordOrder(b);
    };
    auto place = std::lower_bound(m_words.begin(), m_words.end(), entry, before);
    if (place == m_words.end() || wordOrder(*place) != wordOrder(entry)) {
        if (m_words.size() >= kMaxWords) {
            // Room is made before the insertion: the new entry, still at count 0, cannot be the
            // one dropped, and the size never passes kMaxWords. The erasure shifts entries and may
            // invalidate place, hence the second search.
            dropLeastValuable(m_words);
            place = std::lower_bound(m_words.begin(), m_words.end(), entry, before);
        }
        place = m_words.insert(place, std::move(entry));
    }
    countUse(place->count, place->lastUse, m_clock);
}

void UserModel::learnPair(std::string_view previous, std::string_view word) {
    UserPair entry{std::string(previous), std::string(word), 0, 0};
    const auto before = [](const UserPair& a, const UserPair& b) {
        return pairOrder(a) < pairOrder(b);
    };
    auto place = std::lower_bound(m_pairs.begin(), m_pairs.end(), entry, before);
    if (place == m_pairs.end() || pairOrder(*place) != pairOrder(entry)) {
        if (m_pairs.size() >= kMaxPairs) {
            dropLeastValuable(m_pairs);
            place = std::lower_bound(m_pairs.begin(), m_pairs.end(), entry, before);
        }
        // The entry is moved from here, so the count goes through the returned iterator.
        place = m_pairs.insert(place, std::move(entry));
    }
    countUse(place->count, place->lastUse, m_clock);
}

// Words are sorted by key first, so those sharing a prefix are neighbours: keys "ma", "mal",
// "mar", "me" with prefix "ma" give the first three. An empty prefix gives every word. The span
// holds only until the list next changes.
std::span<const UserWord> UserModel::wordsWithKeyPrefix(std::string_view keyPrefix) const {
    const auto first = std::partition_point(m_words.begin(), m_words.end(),
                                            [&](const UserWord& w) { return w.key < keyPrefix; });
    const auto last = std::partition_point(
        first, m_words.end(), [&](const UserWord& w) { return w.key.starts_with(keyPrefix); });
    return {first, last};
}

const UserWord* UserModel::findWord(std::string_view word) const {
    const std::string key = foldedKey(word);
    const auto place = std::partition_point(m_words.begin(), m_words.end(), [&](const UserWord& w) {
        return w.key < key || (w.key == key && w.word < word);
    });
    // Comparing the word is enough, since equal words have equal keys. The search needs the key as
    // well because the list is sorted by it first.
    if (place == m_words.end() || place->word != word)
        return nullptr;
    return &*place;
}

// The previous word must match exactly, case included, unlike the prefix search above. Pairs sort
// by previous first, so the matches are one block, ordered by word.
std::span<const UserPair> UserModel::pairsAfter(std::string_view previous) const {
    const auto first = std::partition_point(
        m_pairs.begin(), m_pairs.end(), [&](const UserPair& p) { return p.previous < previous; });
    const auto last = std::partition_point(
        first, m_pairs.end(), [&](const UserPair& p) { return p.previous == previous; });
    return {first, last};
}

} // namespace letrano::predict
