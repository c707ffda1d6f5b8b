// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::predict {

// A word as this user wrote it (Windows-1252), how often, and when last: the model's
// clock counts learnt words, not time, so a week away changes nothing.
struct UserWord {
    std::string word;
    std::string key; // foldedKey(word)
    std::uint32_t count = 0;
    std::uint64_t lastUse = 0;
    bool operator==(const UserWord&) const = default;
};

// The user wrote `word` right after `previous`, in one sentence.
struct UserPair {
    std::string previous;
    std::string word;
    std::uint32_t count = 0;
    std::uint64_t lastUse = 0;
    bool operator==(const UserPair&) const = default;
};

// What the predictor learnt from this user's writing. Bounded, so that it stays quick to
// search and to save: when full, the entry of lowest standing makes room.
class UserModel {
public:
    static constexpr std::size_t kMaxWords = 5000;
    static constexpr std::size_t kMaxPairs = 10000;
    // Longer runs of letters are not words worth keeping (a pasted address, a key held).
    static constexpr std::size_t kMaxWordBytes = 40;
    // A use counts half as much after this many further learnt words.
    static constexpr double kHalfLife = 2000;

    // How much an entry is worth against another at any one time, in powers of two:
    // log2(count) - age / kHalfLife with the clock left out, since it is the same for all.
    static double standing(std::uint32_t count, std::uint64_t lastUse);

    // Counts one use of word, and of the pair (previous, word) unless previous is empty;
    // the clock moves on by one. Something that is not a word is ignored.
    void learn(std::string_view word, std::string_view previous);

    std::uint64_t clock() const { return m_clock; }
    // In the order of (key, word).
    std::span<const UserWord> words() const { return m_words; }
    std::span<const UserWord> wordsWithKeyPrefix(std::string_view keyPrefix) const;
    const UserWord* findWord(std::string_view word) const;
    // In the order of (previous, word).
    std::span<const UserPair> pairs() const { return m_pairs; }
    std::span<const UserPair> pairsAfter(std::string_view previous) const;

    // A text file: a first line "letrano-mots 1", then the clock, then one line per word
    // and per pair, words in UTF-8.
    std::string serialize() const;
    // Nothing for a text that serialize could not have made: a damaged file is dropped
    // whole rather than half trusted.
    static std::optional<UserModel> parse(std::string_view text);

    // `stored` with what this model learnt since `since`, an earlier state of it, added:
    // uses that `since` counted already are not counted again, and the clock moves on
    // from stored's as much as this one did from since's. So two programs writing to one
    // file keep each other's words.
    UserModel mergedInto(const UserModel& stored, const UserModel& since) const;

    bool operator==(const UserModel&) const = default;

private:
    void learnWord(std::string_view word);
    void learnPair(std::string_view previous, std::string_view word);

    std::uint64_t m_clock = 0;
    std::vector<UserWord> m_words;
    std::vector<UserPair> m_pairs;
};

} // namespace letrano::predict
