// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/KeyLayout.h"

#include "notepad/Cp1252.h"
#include "scan/FrequencyKeys.h"

#include <algorithm>
#include <vector>

namespace letrano::scan {

namespace {

using Texts = KeyLayout::KeyTexts;

// The vowels that a pending dead key composes, whatever key carries them.
struct Vowel {
    std::string_view plain;
    std::string_view composed;
};
constexpr std::array<Vowel, 5> kCircumflexVowels = {{
    {"a", "\xE2"}, {"e", "\xEA"}, {"u", "\xFB"}, {"i", "\xEE"}, {"o", "\xF4"},
}};
constexpr std::array<Vowel, 3> kDiaeresisVowels = {{
    {"e", "\xEB"}, {"u", "\xFC"}, {"i", "\xEF"},
}};

// What a key shows for a text: a lone "&" would mark an accelerator, doubled it is
// drawn as one; the space shows as a raised dot; the key that turns the frequency
// keyboard to its page of signs shows two of them.
std::string captionFor(std::string_view text) {
    if (text == "&")
        return "&&";
    if (text == " ")
        return "\xB7";
    if (text == kSignsKey)
        return "@#";
    return std::string(text);
}

std::array<Texts, kCharacterKeyCount> azertyTexts() {
    std::array<Texts, kCharacterKeyCount> keys{};
    std::size_t next = 0;
    for (const ScanEntry& entry : scanList()) {
        if (entry.kind == EntryKind::Character)
            keys[next++] = {entry.lower, entry.upper};
    }
    return keys;
}

// The character positions in the order a user reaches them from the rest blank: a
// key costs the steps to its row selector and then along its row; on equal cost the
// row whose selector comes first.
std::vector<int> positionsByReach() {
    struct Reach {
        int cost;
        int selector;
        int position;
    };
    std::vector<Reach> reach;
    for (const RowInfo& row : rows()) {
        for (int position = row.firstKey; position <= row.lastKey; ++position) {
            if (entryAt(position).kind != EntryKind::Character)
                continue;
            const int toSelector = row.selector - kFirstRowSelector + 1;
            reach.push_back({toSelector + position - row.firstKey + 1, row.selector, position});
        }
    }
    std::stable_sort(reach.begin(), reach.end(), [](const Reach& a, const Reach& b) {
        return a.cost != b.cost ? a.cost < b.cost : a.selector < b.selector;
    });
    std::vector<int> positions;
    for (const Reach& r : reach)
        positions.push_back(r.position);
    return positions;
}

// `byReach` gives the texts most frequent first; the key reached first gets the first.
std::array<Texts, kCharacterKeyCount>
textsByReach(const std::array<Texts, kCharacterKeyCount>& byReach) {
    std::array<Texts, kScanCount> byPosition{};
    const std::vector<int> reach = positionsByReach();
    for (std::size_t i = 0; i < reach.size(); ++i)
        byPosition[static_cast<std::size_t>(reach[i])] = byReach[i];
    std::array<Texts, kCharacterKeyCount> keys{};
    std::size_t next = 0;
    for (int position = 0; position < kScanCount; ++position) {
        if (entryAt(position).kind == EntryKind::Character)
            keys[next++] = byPosition[static_cast<std::size_t>(position)];
    }
    return keys;
}

// The page of signs keeps the letters key where the letters' page has the signs key.
std::array<Texts, kCharacterKeyCount> signsByReach() {
    std::array<Texts, kCharacterKeyCount> byReach{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < byReach.size(); ++i) {
        byReach[i] = kFrequencyLetters[i].lower == kSignsKey
                         ? Texts{kLettersKey, kLettersKey}
                         : kFrequencySigns[next++];
    }
    return byReach;
}

template <std::size_t N>
std::optional<std::string_view> composedOf(const std::array<Vowel, N>& vowels,
                                           std::string_view small) {
    for (const Vowel& vowel : vowels) {
        if (vowel.plain == small)
            return vowel.composed;
    }
    return std::nullopt;
}

bool isLetterPair(std::string_view lower, std::string_view upper) {
    return lower.size() == 1 && upper.size() == 1 && lower != upper &&
           notepad::cp1252Upper(lower[0]) == upper[0];
}

} // namespace

KeyLayout::KeyLayout(const std::array<KeyTexts, kCharacterKeyCount>& keys, DeadKey deadKey) {
    std::copy(scanList().begin(), scanList().end(), m_entries.begin());
    std::size_t next = 0;
    for (ScanEntry& entry : m_entries) {
        if (entry.kind != EntryKind::Character)
            continue;
        const KeyTexts& texts = keys[next++];
        entry.lower = texts.lower;
        entry.upper = texts.upper;
        const auto index = static_cast<std::size_t>(entry.button - 1);
        m_lowerCaptions[index] = captionFor(texts.lower);
        m_upperCaptions[index] = captionFor(texts.upper);
        if (deadKey == DeadKey::Composes && texts.lower == "^")
            m_deadKeyButton = entry.button;
        if (texts.lower == kSignsKey || texts.lower == kLettersKey)
            m_pageKeyButton = entry.button;
        if (texts.lower == kSignsKey)
            m_signsKey = true;
    }
}

const KeyLayout& KeyLayout::azerty() {
    static const KeyLayout layout(azertyTexts(), DeadKey::Composes);
    return layout;
}

const KeyLayout& KeyLayout::frequency() {
    static const KeyLayout layout(textsByReach(kFrequencyLetters), DeadKey::Composes);
    return layout;
}

const KeyLayout& KeyLayout::frequencySigns() {
    // "^" and "¨" are signs of their own here.
    static const KeyLayout layout(textsByReach(signsByReach()), DeadKey::None);
    return layout;
}

KeyLayout KeyLayout::lettersByReach(const std::array<KeyTexts, kCharacterKeyCount>& byReach) {
    return KeyLayout(textsByReach(byReach), DeadKey::Composes);
}

const KeyLayout* KeyLayout::otherPage() const {
    if (m_pageKeyButton == 0)
        return nullptr;
    return m_signsKey ? &frequencySigns() : &frequency();
}

const ScanEntry& KeyLayout::entry(int position) const {
    if (position < 0 || position >= kScanCount)
        return entryAt(kNoPosition);
    return m_entries[static_cast<std::size_t>(position)];
}

const std::string& KeyLayout::lowerCaption(int button) const {
    static const std::string none;
    if (button < 1 || button > kCharacterKeyCount)
        return none;
    return m_lowerCaptions[static_cast<std::size_t>(button - 1)];
}

const std::string& KeyLayout::upperCaption(int button) const {
    static const std::string none;
    if (button < 1 || button > kCharacterKeyCount)
        return none;
    return m_upperCaptions[static_cast<std::size_t>(button - 1)];
}

bool KeyLayout::isLetter(int position) const {
    const ScanEntry& e = entry(position);
    return e.kind == EntryKind::Character && isLetterPair(e.lower, e.upper);
}

std::optional<std::string_view> KeyLayout::circumflex(int position) const {
    const ScanEntry& key = entry(position);
    return key.kind == EntryKind::Character ? circumflexOf(key.lower) : std::nullopt;
}

std::optional<std::string_view> KeyLayout::diaeresis(int position) const {
    const ScanEntry& key = entry(position);
    return key.kind == EntryKind::Character ? diaeresisOf(key.lower) : std::nullopt;
}

std::optional<int> KeyLayout::stepsToType(std::string_view small) const {
    std::optional<int> cheapest;
    const auto keep = [&](int steps) {
        if (!cheapest || steps < *cheapest)
            cheapest = steps;
    };
    int deadKey = 0;
    for (const RowInfo& row : rows()) {
        for (int p = row.firstKey; p <= row.lastKey; ++p) {
            if (entry(p).button == m_deadKeyButton && m_deadKeyButton != 0)
                deadKey = row.selector - kRestBlank + p - row.rowStart;
        }
    }
    for (const RowInfo& row : rows()) {
        for (int p = row.firstKey; p <= row.lastKey; ++p) {
            const ScanEntry& key = entry(p);
            const int steps = row.selector - kRestBlank + p - row.rowStart;
            // The space has a key of its own on some layouts, and always "espace".
            if (key.kind == EntryKind::Command && small == " " && key.lower == "espace")
                keep(steps);
            if (key.kind != EntryKind::Character || key.button == m_deadKeyButton ||
                key.button == m_pageKeyButton)
                continue;
            if (key.lower == small)
                keep(steps);
            else if (deadKey != 0 && circumflexOf(key.lower) == small)
                keep(deadKey + steps);
        }
    }
    return cheapest;
}

std::optional<std::string_view> KeyLayout::circumflexOf(std::string_view small) {
    return composedOf(kCircumflexVowels, small);
}

std::optional<std::string_view> KeyLayout::diaeresisOf(std::string_view small) {
    return composedOf(kDiaeresisVowels, small);
}

} // namespace letrano::scan
