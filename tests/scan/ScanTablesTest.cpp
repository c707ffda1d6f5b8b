// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/ScanTables.h"

#include "notepad/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::scan {
namespace {

// The French AZERTY keyboard as the user reads it, written out here so that a slip in
// the tables shows against a real keyboard: each character key's small and capital
// text, row by row, keys apart by a space.
struct KeyRow {
    std::string_view lower;
    std::string_view upper;
};
constexpr KeyRow kCharacterRows[] = {
    {"a z e r t y u i o p ^ $", "A Z E R T Y U I O P ¨ £"},
    {"q s d f g h j k l m ù *", "Q S D F G H J K L M % µ"},
    {"< w x c v b n , ; : !", "> W X C V B N ? . / §"},
    {"² & é \" ' ( - è _ ç à ) =", "² 1 2 3 4 5 6 7 8 9 0 ° +"},
};
constexpr std::string_view kCommands[] = {"effacer", "retour", "maj/min",
                                          "espace",  "verrou", "parcours"};
constexpr int kRowSelectorCount = 5;

struct ExpectedEntry {
    std::string lower;
    std::string upper;
    EntryKind kind;
};

std::vector<std::string> keysOf(std::string_view row) {
    std::vector<std::string> keys;
    for (std::size_t start = 0; start <= row.size();) {
        const std::size_t space = std::min(row.find(' ', start), row.size());
        keys.emplace_back(row.substr(start, space - start));
        start = space + 1;
    }
    return keys;
}

// The scan list those rows make: each row of keys, then the commands, then the row
// selectors, each behind a blank.
std::vector<ExpectedEntry> expectedScanList() {
    const ExpectedEntry blank{"", "", EntryKind::Blank};
    std::vector<ExpectedEntry> list;
    for (const KeyRow& row : kCharacterRows) {
        list.push_back(blank);
        const std::vector<std::string> lower = keysOf(row.lower);
        const std::vector<std::string> upper = keysOf(row.upper);
        for (std::size_t i = 0; i < std::max(lower.size(), upper.size()); ++i)
            list.push_back({lower.at(i), upper.at(i), EntryKind::Character});
    }
    list.push_back(blank);
    for (const std::string_view command : kCommands)
        list.push_back({std::string(command), std::string(command), EntryKind::Command});
    list.push_back(blank);
    for (int row = 1; row <= kRowSelectorCount; ++row) {
        const std::string selector = "ligne " + std::to_string(row);
        list.push_back({selector, selector, EntryKind::RowSelector});
    }
    return list;
}

std::string shown(std::string_view cp1252) {
    return notepad::cp1252ToUtf8(cp1252);
}

TEST(ScanTablesTest, ScanListIsTheFrenchKeyboardRowByRow) {
    const std::vector<ExpectedEntry> expected = expectedScanList();
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kScanCount));
    for (int position = 0; position < kScanCount; ++position) {
        const ScanEntry& entry = entryAt(position);
        const ExpectedEntry& wanted = expected[static_cast<std::size_t>(position)];
        EXPECT_EQ(shown(entry.lower), wanted.lower) << position;
        EXPECT_EQ(shown(entry.upper), wanted.upper) << position;
        EXPECT_EQ(entry.kind, wanted.kind) << position;
    }
}

// The scan list and the key grid name each other; a slip in either table would show
// one key and type another.
TEST(ScanTablesTest, PositionsAndButtonsMapBothWays) {
    std::set<int> buttons;
    for (int position = 0; position < kScanCount; ++position) {
        const ScanEntry& entry = entryAt(position);
        if (entry.kind == EntryKind::Blank) {
            EXPECT_EQ(entry.button, 0) << position;
            EXPECT_TRUE(entry.lower.empty() && entry.upper.empty()) << position;
            continue;
        }
        ASSERT_GE(entry.button, 1) << position;
        EXPECT_EQ(keyButton(entry.button).position, position);
        EXPECT_TRUE(buttons.insert(entry.button).second) << "button twice: " << entry.button;
    }
    EXPECT_EQ(buttons.size(), static_cast<std::size_t>(kButtonCount));
}

TEST(ScanTablesTest, CharacterKeysShowWhatTheyType) {
    const std::vector<ExpectedEntry> expected = expectedScanList();
    for (const KeyButtonInfo& key : keyGrid()) {
        const ExpectedEntry& wanted = expected.at(static_cast<std::size_t>(key.position));
        if (wanted.kind != EntryKind::Character) {
            EXPECT_TRUE(key.lowerCaption.empty()) << key.button;
            continue;
        }
        // "&" is written doubled in its caption so that it is drawn, not taken as an
        // accelerator mark.
        EXPECT_EQ(shown(key.lowerCaption), wanted.lower == "&" ? "&&" : wanted.lower) << key.button;
        EXPECT_EQ(shown(key.upperCaption), wanted.upper) << key.button;
    }
}

TEST(ScanTablesTest, RowsJumpToTheBlankBeforeTheirKeys) {
    for (const RowInfo& row : rows()) {
        EXPECT_EQ(entryAt(row.selector).kind, EntryKind::RowSelector);
        EXPECT_EQ(entryAt(row.rowStart).kind, EntryKind::Blank);
        EXPECT_EQ(entryAt(row.endBlank).kind, EntryKind::Blank);
        EXPECT_EQ(row.rowStart + 1, row.firstKey);
        EXPECT_EQ(row.lastKey + 1, row.endBlank);
        EXPECT_EQ(jumpFrom(row.endBlank), kFirstRowSelector) << "row " << row.selector;
        EXPECT_EQ(keyButton(row.button).top, row.screenTop);
    }
}

TEST(ScanTablesTest, MaskCoversEveryKeyButTheRowSelectorsAndBrowsing) {
    for (int button = 1; button <= kButtonCount; ++button)
        EXPECT_EQ(maskCovers(button), button <= 53) << button;
}

} // namespace
} // namespace letrano::scan
