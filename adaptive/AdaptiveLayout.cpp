// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "adaptive/AdaptiveLayout.h"

#include "scan/FrequencyKeys.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace letrano::adaptive {

namespace {

// Turns a forecast of the next byte into an order of keys. A table built once maps each byte to
// the key that would type it; the forecast's shares are added up per key through that table, and
// the keys are then sorted by their sums. Key indices follow kFrequencyLetters throughout, so
// table, weights and sort must agree on that order.
constexpr int kNoKey = -1;

// Gives 0 for empty or longer text, which callers skip; the unsigned cast keeps bytes above 127
// usable as indices.
unsigned char byteOf(std::string_view text) {
    return text.size() == 1 ? static_cast<unsigned char>(text[0]) : 0;
}

// Which key of the letters (its index in kFrequencyLetters) types each byte: its own
// key first, else the dead key that composes it, else the signs key whose page has it.
std::array<int, 256> keyOfByte() {
    std::array<int, 256> keyOf;
    keyOf.fill(kNoKey);
    const auto& letters = scan::kFrequencyLetters;
    int deadKey = kNoKey;
    int signsKey = kNoKey;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto key = static_cast<int>(i);
        // The dead key types neither of its faces: "^" and "¨" are signs of the other page.
        if (letters[i].lower == "^") {
            deadKey = key;
            continue;
        }
        if (letters[i].lower == scan::kSignsKey)
            signsKey = key;
        for (const std::string_view face : {letters[i].lower, letters[i].upper}) {
            if (const unsigned char b = byteOf(face); b != 0 && keyOf[b] == kNoKey)
                keyOf[b] = key;
        }
    }
    // Runs after the whole first pass, so a composed character that has its own key keeps it.
    for (const scan::KeyLayout::KeyTexts& key : letters) {
        for (const std::optional<std::string_view> composed :
             {scan::KeyLayout::circumflexOf(key.lower), scan::KeyLayout::diaeresisOf(key.lower)}) {
            if (const unsigned char b = composed ? byteOf(*composed) : 0; b != 0 && keyOf[b] == kNoKey)
                keyOf[b] = deadKey;
        }
    }
    for (const scan::KeyLayout::KeyTexts& sign : scan::kFrequencySigns) {
        for (const std::string_view face : {sign.lower, sign.upper}) {
            if (const unsigned char b = byteOf(face); b != 0 && keyOf[b] == kNoKey)
                keyOf[b] = signsKey;
        }
    }
    return keyOf;
}

} // namespace

KeyWeights keyWeights(const predict::CharModel::Distribution& next) {
    static const std::array<int, 256> keyOf = keyOfByte();
    KeyWeights weights{};
    for (std::size_t b = 0; b < next.size(); ++b) {
        // A byte without a key is dropped, so the weights may add up to less than the forecast.
        if (const int key = keyOf[b]; key != kNoKey)
            weights[static_cast<std::size_t>(key)] += next[b];
    }
    return weights;
}

scan::KeyLayout layoutFor(const predict::CharModel::Distribution& next) {
    const KeyWeights weights = keyWeights(next);
    std::array<std::size_t, scan::kCharacterKeyCount> order;
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stability settles ties: weights 0.2, 0.5, 0.2 give the order 1, 0, 2, and equal weights
    // throughout leave the frequency order unchanged.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
    std::array<scan::KeyLayout::KeyTexts, scan::kCharacterKeyCount> byReach;
    for (std::size_t i = 0; i < order.size(); ++i)
        byReach[i] = scan::kFrequencyLetters[order[i]];
    return scan::KeyLayout::lettersByReach(byReach);
}

} // namespace letrano::adaptive
