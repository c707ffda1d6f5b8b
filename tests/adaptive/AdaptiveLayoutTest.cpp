// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "adaptive/AdaptiveLayout.h"

#include "scan/FrequencyKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::adaptive {
namespace {

const predict::CharModel& model() {
    static const predict::CharModel opened = predict::CharModel::open(LETRANO_CHAR_MODEL);
    return opened;
}

// The character keys from the cheapest to the dearest: the steps to the row's selector
// from the rest blank, then along the row; on equal steps the row scanned first.
std::vector<int> positionsByCost() {
    struct Key {
        int cost;
        int selector;
        int position;
    };
    std::vector<Key> keys;
    for (const scan::RowInfo& row : scan::rows()) {
        for (int p = row.firstKey; p <= row.lastKey; ++p) {
            if (scan::entryAt(p).kind == scan::EntryKind::Character)
                keys.push_back({row.selector - scan::kRestBlank + p - row.rowStart, row.selector, p});
        }
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return a.cost != b.cost ? a.cost < b.cost : a.selector < b.selector;
    });
    std::vector<int> positions;
    for (const Key& key : keys)
        positions.push_back(key.position);
    return positions;
}

double weightOf(const KeyWeights& weights, std::string_view lower) {
    for (std::size_t i = 0; i < scan::kFrequencyLetters.size(); ++i) {
        if (scan::kFrequencyLetters[i].lower == lower)
            return weights[i];
    }
    ADD_FAILURE() << "no key " << lower;
    return 0;
}

struct LikeliestCase {
    std::string_view before;
    std::string_view cheapest; // the small letter of the key reached first
};

class LikeliestTest : public ::testing::TestWithParam<LikeliestCase> {};

// Every key holds a share no smaller than the keys the scan reaches after it, and the
// character the model expects most sits on the key reached first.
TEST_P(LikeliestTest, TheLikeliestCharacterIsOnTheCheapestKey) {
    const predict::CharModel::Distribution next = model().next(GetParam().before);
    const scan::KeyLayout layout = layoutFor(next);
    const KeyWeights weights = keyWeights(next);
    const std::vector<int> byCost = positionsByCost();
    EXPECT_EQ(layout.entry(byCost.front()).lower, GetParam().cheapest);
    for (std::size_t i = 1; i < byCost.size(); ++i) {
        EXPECT_GE(weightOf(weights, layout.entry(byCost[i - 1]).lower),
                  weightOf(weights, layout.entry(byCost[i]).lower))
            << "keys " << byCost[i - 1] << " and " << byCost[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, LikeliestTest,
                         ::testing::Values(LikeliestCase{"qu", "e"},
                                           LikeliestCase{"Bonjour, j", "e"},
                                           LikeliestCase{"il fait beau", "c"},
                                           LikeliestCase{"Il est venu", " "},
                                           LikeliestCase{"aujourd", "'"}));

TEST(AdaptiveLayoutTest, KeysOfEqualShareKeepTheFrequencyKeyboardsOrder) {
    const predict::CharModel::Distribution none{};
    const scan::KeyLayout layout = layoutFor(none);
    for (int position = 0; position < scan::kScanCount; ++position)
        EXPECT_EQ(layout.entry(position).lower, scan::KeyLayout::frequency().entry(position).lower)
            << position;
}

struct ShareCase {
    std::string_view character;
    std::string_view key; // the small letter of the key that gets its share
};

class ShareTest : public ::testing::TestWithParam<ShareCase> {};

// A capital counts for its small letter's key, a digit for the sign it shares a key
// with, a vowel that only the dead key composes for the dead key, a sign of the other
// page for the signs key; "^" itself is one of those signs.
TEST_P(ShareTest, ACharacterCountsForTheKeyThatTypesIt) {
    predict::CharModel::Distribution next{};
    next[static_cast<unsigned char>(GetParam().character[0])] = 1;
    const KeyWeights weights = keyWeights(next);
    EXPECT_EQ(weightOf(weights, GetParam().key), 1);
    EXPECT_EQ(std::count(weights.begin(), weights.end(), 0.0),
              static_cast<long>(weights.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Characters, ShareTest,
                         ::testing::Values(ShareCase{"e", "e"}, ShareCase{"E", "e"},
                                           ShareCase{"\xC9", "\xE9"}, ShareCase{"1", ","},
                                           ShareCase{"\xEA", "\xEA"}, ShareCase{"\xE2", "^"},
                                           ShareCase{"\xEB", "^"}, ShareCase{"@", scan::kSignsKey},
                                           ShareCase{"^", scan::kSignsKey},
                                           ShareCase{" ", " "}));

} // namespace
} // namespace letrano::adaptive
