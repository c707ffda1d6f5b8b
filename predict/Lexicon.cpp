// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/Lexicon.h"
#include "predict/ListText.h"
#include "notepad/Cp1252.h"

#include "predict/FrenchLexiconText.h"
#include "predict/Letters.h"

#include <numeric>
#include <unordered_set>

namespace letrano::predict {

namespace {

// Builds a frequency-ranked word list from text and looks words up in it by folded key. parse
// sorts the entries by frequency, which fixes the ranks, and fills vectors of words, frequencies
// and keys that share the rank as index. Two more vectors link rank and key order: one lists the
// ranks by key, the other gives each rank's place in that list. The searches find a stretch of the
// key order by bisection, then compare the spellings within it.
struct Entry {
    std::string word;
    std::uint32_t frequency = 0;
};

std::optional<Entry> entryOf(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::uint32_t> frequency = positiveCount(line.substr(tab + 1));
    std::optional<std::string> word = notepad::utf8ToCp1252(line.substr(0, tab));
    // A line is taken whole or not at all: one bad half drops it, and parse goes on with the next.
    if (!frequency || !word || !isWord(*word))
        return std::nullopt;
    return Entry{std::move(*word), *frequency};
}

template <class T> std::size_t capacityBytes(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

std::size_t stringsBytes(const std::vector<std::string>& strings) {
    std::size_t bytes = capacityBytes(strings);
    // An empty string's capacity is what fits inside the object; a string with more has its own
    // block, counted with its closing zero.
    const std::string empty;
    for (const std::string& s : strings) {
        // A short string lives inside the object itself.
        if (s.capacity() > empty.capacity())
            bytes += s.capacity() + 1;
    }
    return bytes;
}

} // namespace

Lexicon Lexicon::parse(std::string_view utf8Text) {
    std::vector<Entry> entries;
    std::unordered_set<std::string> seen;
    while (const std::optional<std::string_view> line = takeListLine(utf8Text)) {
        std::optional<Entry> entry = entryOf(*line);
        // The first line of a word wins, even if a later one has a higher frequency. The set takes
        // a copy because the entry is moved away next.
        if (entry && seen.insert(entry->word).second)
            entries.push_back(std::move(*entry));
    }
    // Stable, so words of equal frequency are ranked in the order of the text.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.frequency > b.frequency; });

    Lexicon lexicon;
    lexicon.m_words.reserve(entries.size());
    lexicon.m_frequencies.reserve(entries.size());
    lexicon.m_keys.reserve(entries.size());
    for (Entry& entry : entries) {
        // The key is made before the word is moved out of the entry.
        lexicon.m_keys.push_back(foldedKey(entry.word));
        lexicon.m_words.push_back(std::move(entry.word));
        lexicon.m_frequencies.push_back(entry.frequency);
        lexicon.m_totalFrequency += entry.frequency;
    }
    lexicon.m_byKey.resize(entries.size());
    std::iota(lexicon.m_byKey.begin(), lexicon.m_byKey.end(), std::uint32_t{0});
    // The ranks start out ascending and the sort is stable, so words with the same key stay in
    // rank order; findIgnoringCase depends on it.
    std::stable_sort(
        lexicon.m_byKey.begin(), lexicon.m_byKey.end(),
        [&](std::uint32_t a, std::uint32_t b) { return lexicon.m_keys[a] < lexicon.m_keys[b]; });
    // The inverse of m_byKey. For "le", "de", "la" at ranks 0, 1, 2, the key order is 1, 2, 0 and
    // the positions by rank are 2, 0, 1.
    lexicon.m_keyPosition.resize(entries.size());
    for (std::size_t position = 0; position < lexicon.m_byKey.size(); ++position)
        lexicon.m_keyPosition[lexicon.m_byKey[position]] = static_cast<std::uint32_t>(position);
    return lexicon;
}

const Lexicon& Lexicon::french() {
    // Parsed at the first call and kept until the program ends, so references to it stay valid.
    static const Lexicon lexicon = parse(frenchLexiconText());
    return lexicon;
}

std::uint32_t Lexicon::topFrequency() const {
    // The words are in falling frequency, so the first has the highest; an empty list has no
    // front() to read.
    return m_frequencies.empty() ? 1 : m_frequencies.front();
}

Lexicon::KeyRange Lexicon::rangeOf(std::string_view keyPrefix) const {
    // Keys below the prefix come first, then those starting with it, side by side, so two
    // bisections give the range. With the keys "de", "la", "le", the prefix "l" gives 1 to 3. An
    // empty prefix gives all the words, and one that no key starts with an empty range.
    const auto first = std::partition_point(m_byKey.begin(), m_byKey.end(),
                                            [&](std::uint32_t r) { return m_keys[r] < keyPrefix; });
    const auto last = std::partition_point(
        first, m_byKey.end(), [&](std::uint32_t r) { return m_keys[r].starts_with(keyPrefix); });
    return {static_cast<std::size_t>(first - m_byKey.begin()),
            static_cast<std::size_t>(last - m_byKey.begin())};
}

// The last key of the range decides: with "la" and "le", "l" can still grow but "le" cannot. An
// empty range gives false.
bool Lexicon::growsBeyond(KeyRange range, std::string_view keyPrefix) const {
    // Only keyPrefix itself is no longer than keyPrefix in the range, and it comes first.
    return range.size() > 0 && m_keys[m_byKey[range.last - 1]].size() > keyPrefix.size();
}

std::optional<std::size_t> Lexicon::find(std::string_view word) const {
    const std::string key = foldedKey(word);
    // Words sharing a key lie together, so the walk starts at the first and stops at another key.
    // Comparing the spelling then tells "ou" from "où".
    for (std::size_t p = rangeOf(key).first; p < m_byKey.size() && m_keys[m_byKey[p]] == key; ++p) {
        if (m_words[m_byKey[p]] == word)
            return m_byKey[p];
    }
    return std::nullopt;
}

std::optional<std::size_t> Lexicon::findIgnoringCase(std::string_view word) const {
    const std::string key = foldedKey(word);
    // Accents are kept in this form, so "Ete" does not find "été" though their keys are equal; a
    // curly apostrophe does match a straight one.
    const std::string lower = lowerCase(word);
    // Words of one key are in rank order, so the first match is the most frequent.
    for (std::size_t p = rangeOf(key).first; p < m_byKey.size() && m_keys[m_byKey[p]] == key; ++p) {
        if (lowerCase(m_words[m_byKey[p]]) == lower)
            return m_byKey[p];
    }
    return std::nullopt;
}

std::size_t Lexicon::memoryBytes() const {
    // sizeof covers the vectors' own objects, and the other terms what they hold on the heap.
    return sizeof(*this) + stringsBytes(m_words) + stringsBytes(m_keys) +
           capacityBytes(m_frequencies) + capacityBytes(m_byKey) + capacityBytes(m_keyPosition);
}

} // namespace letrano::predict
