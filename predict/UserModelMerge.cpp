// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/UserModel.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <numeric>
#include <tuple>
#include <vector>

namespace letrano::predict {

namespace {

auto orderOf(const UserWord& entry) { return std::tie(entry.key, entry.word); }
auto orderOf(const UserPair& entry) { return std::tie(entry.previous, entry.word); }

std::uint32_t addUses(std::uint32_t a, std::uint32_t b) {
    constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
    return b > kMax - a ? kMax : a + b;
}

// The entries of `now` used after `sinceClock`, each with the uses that `since` does not
// count, dated on the clock that continues from `storedClock`. An entry that made room
// and came back counts only its uses since it came back.
template <class Entry>
std::vector<Entry> learntSince(std::span<const Entry> now, std::span<const Entry> since,
                               std::uint64_t sinceClock, std::uint64_t storedClock) {
    std::vector<Entry> learnt;
    for (const Entry& entry : now) {
        if (entry.lastUse <= sinceClock)
            continue;
        const auto earlier = std::lower_bound(
            since.begin(), since.end(), entry,
            [](const Entry& a, const Entry& b) { return orderOf(a) < orderOf(b); });
        const std::uint32_t counted =
            earlier != since.end() && orderOf(*earlier) == orderOf(entry) ? earlier->count : 0;
        Entry added = entry;
        added.count = entry.count > counted ? entry.count - counted : entry.count;
        added.lastUse = entry.lastUse - sinceClock + storedClock;
        learnt.push_back(std::move(added));
    }
    return learnt;
}

// Keeps the `limit` entries of highest standing, in their order; of equals, the later.
template <class Entry> void keepMostValuable(std::vector<Entry>& entries, std::size_t limit) {
    if (entries.size() <= limit)
        return;
    std::vector<std::size_t> byStanding(entries.size());
    std::iota(byStanding.begin(), byStanding.end(), std::size_t{0});
    std::stable_sort(byStanding.begin(), byStanding.end(), [&](std::size_t a, std::size_t b) {
        return UserModel::standing(entries[a].count, entries[a].lastUse) <
               UserModel::standing(entries[b].count, entries[b].lastUse);
    });
    std::vector<bool> dropped(entries.size(), false);
    for (std::size_t i = 0; i < entries.size() - limit; ++i)
        dropped[byStanding[i]] = true;
    std::vector<Entry> kept;
    kept.reserve(limit);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!dropped[i])
            kept.push_back(std::move(entries[i]));
    }
    entries = std::move(kept);
}

// Both in order; an entry in both takes the uses of both and the later date.
template <class Entry>
std::vector<Entry> combined(std::span<const Entry> stored, std::vector<Entry> learnt,
                            std::size_t limit) {
    std::vector<Entry> out;
    out.reserve(stored.size() + learnt.size());
    auto next = learnt.begin();
    for (const Entry& entry : stored) {
        while (next != learnt.end() && orderOf(*next) < orderOf(entry))
            out.push_back(std::move(*next++));
        out.push_back(entry);
        if (next != learnt.end() && orderOf(*next) == orderOf(entry)) {
            out.back().count = addUses(entry.count, next->count);
            out.back().lastUse = std::max(entry.lastUse, next->lastUse);
            ++next;
        }
    }
    std::move(next, learnt.end(), std::back_inserter(out));
    keepMostValuable(out, limit);
    return out;
}

} // namespace

UserModel UserModel::mergedInto(const UserModel& stored, const UserModel& since) const {
    UserModel merged;
    merged.m_clock = stored.m_clock + (m_clock > since.m_clock ? m_clock - since.m_clock : 0);
    merged.m_words = combined<UserWord>(
        stored.m_words, learntSince(words(), since.words(), since.m_clock, stored.m_clock),
        kMaxWords);
    merged.m_pairs = combined<UserPair>(
        stored.m_pairs, learntSince(pairs(), since.pairs(), since.m_clock, stored.m_clock),
        kMaxPairs);
    return merged;
}

} // namespace letrano::predict
