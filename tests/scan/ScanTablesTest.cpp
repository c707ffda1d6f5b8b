#include "scan/ScanTables.h"

#include <gtest/gtest.h>

#include <set>

namespace letrano::scan {
namespace {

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
    for (const KeyButtonInfo& key : keyGrid()) {
        const ScanEntry& entry = entryAt(key.position);
        if (entry.kind != EntryKind::Character) {
            EXPECT_TRUE(key.lowerCaption.empty()) << key.button;
            continue;
        }
        EXPECT_EQ(entry.lower.size(), 1u) << key.position;
        EXPECT_EQ(entry.upper.size(), 1u) << key.position;
        // "&" is written doubled in its caption so that it is drawn, not taken as an
        // accelerator mark.
        EXPECT_EQ(key.lowerCaption, entry.lower == "&" ? "&&" : entry.lower) << key.button;
        EXPECT_EQ(key.upperCaption, entry.upper) << key.button;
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

TEST(ScanTablesTest, LettersAreTheKeysWhoseTwoEntriesAreOneLetter) {
    for (int position = 0; position < kScanCount; ++position) {
        const ScanEntry& entry = entryAt(position);
        const bool letter = entry.kind == EntryKind::Character && entry.lower[0] >= 'a' &&
                            entry.lower[0] <= 'z' && entry.upper[0] == entry.lower[0] - 32;
        EXPECT_EQ(isLetterPosition(position), letter) << position;
    }
}

} // namespace
} // namespace letrano::scan
