// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratedPictures.h"

#include "scan/ScanTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace letrano::pictures::testing {
namespace {

// Where the mask lies on the keyboard panel.
constexpr int kMaskLeft = 36;
constexpr int kMaskTop = 8;
constexpr int kMaskWidth = 584;
constexpr int kMaskHeight = 166;
// A shown key needs this many transparent pixels around it. Neighbours are 40 - 33 = 7 pixels
// apart, so two margins of 3 fit between them.
constexpr int kMargin = 3;
constexpr std::uint32_t kSilver = 0xC0C0C0;

// Keys under the mask, in panel coordinates, each run of keys 40 pixels apart, with
// the mask picture that leaves them visible.
struct KeyRun {
    // Must match an entry of kMasks exactly, since the tests compare the names as text.
    const char* shownBy;
    const char* first; // caption of the first key, for messages
    int left, top, width, height;
    int count;
};

constexpr int kPitch = 40;

// The runs add up to 53 keys, the number the keyboard's tables must also give for the masked area.
// "retour" is 57 high because it spans two rows of 25 and the gap of 7 between them.
constexpr std::array<KeyRun, 9> kKeyRuns = {{
    {"Images/Cache2.bmp", "\xB2", 40, 16, 33, 25, 13},
    {"Images/Cache3.bmp", "a", 88, 48, 33, 25, 12},
    {"Images/Cache4.bmp", "q", 96, 80, 33, 25, 12},
    {"Images/Cache5.bmp", "<", 88, 112, 33, 25, 11},
    {"Images/Cache6.bmp", "effacer", 560, 16, 57, 25, 1},
    {"Images/Cache6.bmp", "retour", 576, 48, 41, 57, 1},
    {"Images/Cache6.bmp", "maj/min", 528, 112, 89, 25, 1},
    {"Images/Cache6.bmp", "espace", 168, 144, 313, 25, 1},
    {"Images/Cache6.bmp", "verrou", 40, 144, 49, 25, 1},
}};

constexpr std::array<const char*, 5> kMasks = {
    "Images/Cache2.bmp", "Images/Cache3.bmp", "Images/Cache4.bmp",
    "Images/Cache5.bmp", "Images/Cache6.bmp",
};

struct Key {
    std::string label;
    std::string shownBy;
    int left, top, width, height; // panel coordinates
};

// Expands each run into single keys. The third key of the run starting with "a" is labelled "a +
// 2" and lies at left 88 + 2 * 40 = 168.
std::vector<Key> keysUnderTheMask() {
    std::vector<Key> keys;
    for (const KeyRun& run : kKeyRuns)
        for (int i = 0; i < run.count; ++i)
            keys.push_back({std::string(run.first) + " + " + std::to_string(i), run.shownBy,
                            run.left + i * kPitch, run.top, run.width, run.height});
    return keys;
}

// Pixels are stored row by row from the top; at() throws if the index falls outside the whole
// picture, but an x beyond the row would land in another row.
std::uint32_t pixelAt(const scan::Bitmap& mask, int x, int y) {
    return mask.pixels.at(static_cast<std::size_t>(y * mask.width + x));
}

// Whether every pixel of the rectangle, in mask coordinates and clipped to the mask,
// is transparent (or, with transparent false, opaque).
::testing::AssertionResult allPixels(const scan::Bitmap& mask, int left, int top, int width,
                                     int height, bool transparent) {
    // A rectangle wholly outside the mask leaves nothing to check and counts as a success.
    for (int y = std::max(top, 0); y < std::min(top + height, mask.height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, mask.width); ++x)
            if (isTransparent(pixelAt(mask, x, y)) != transparent)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                                     << (transparent ? "opaque" : "transparent");
    return ::testing::AssertionSuccess();
}

class EveryMask : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryMask, ShowsItsRowAndHidesEveryOtherKey) {
    const std::string name = GetParam();
    const scan::Bitmap mask = GeneratedPictures::instance().decoded(name);
    // The sizes must hold before any key is looked up, because the key positions only make sense
    // on a mask of this size.
    ASSERT_EQ(mask.width, kMaskWidth);
    ASSERT_EQ(mask.height, kMaskHeight);
    // Counts the keys this mask should show. Without the check at the end, a picture name missing
    // from kKeyRuns would let a mask that hides everything pass.
    int shown = 0;
    for (const Key& key : keysUnderTheMask()) {
        // From panel to mask coordinates: the first key, at (40, 16), becomes (4, 8).
        const int left = key.left - kMaskLeft;
        const int top = key.top - kMaskTop;
        const bool visible = key.shownBy == name;
        shown += visible ? 1 : 0;
        EXPECT_EQ(isTransparent(pixelAt(mask, left + key.width / 2, top + key.height / 2)), visible)
            << "centre of key " << key.label;
        EXPECT_TRUE(allPixels(mask, left, top, key.width, key.height, visible))
            << "key " << key.label;
        // The margin is required only around shown keys; for a hidden key just its own rectangle
        // is checked. The keys at the right end stop at 617, so their margin reaches 620, exactly
        // the edge of the mask.
        if (visible) {
            EXPECT_TRUE(allPixels(mask, left - kMargin, top - kMargin, key.width + 2 * kMargin,
                                  key.height + 2 * kMargin, true))
                << "margin around key " << key.label;
        }
    }
    EXPECT_GT(shown, 0);
}

TEST_P(EveryMask, HidesInSilverAndLeavesTheBottomRowTransparent) {
    const scan::Bitmap mask = GeneratedPictures::instance().decoded(GetParam());
    for (std::uint32_t argb : mask.pixels) {
        if (!isTransparent(argb)) {
            ASSERT_EQ(rgbOf(argb), kSilver);
        }
    }
    // The decoder takes the transparent colour from the bottom-left pixel, so that pixel cannot be
    // part of the silver. The top-left pixel must be opaque, since an entirely transparent mask
    // would pass the loop above without comparing anything.
    EXPECT_TRUE(allPixels(mask, 0, kMaskHeight - 1, kMaskWidth, 1, true));
    EXPECT_FALSE(isTransparent(pixelAt(mask, 0, 0)));
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryMask, ::testing::ValuesIn(kMasks), [](const auto& info) {
    std::string name = info.param;
    // Keeps what lies between the slash and the dot, "Cache2" for "Images/Cache2.bmp", because
    // test names may not contain either character.
    return name.substr(name.find('/') + 1, name.find('.') - name.find('/') - 1);
});

// The masks are drawn for this key layout: if the keyboard's tables move a key or
// change the row a picture shows, the masks must be redrawn.
TEST(MaskLayout, MatchesTheKeyboardTables) {
    const scan::PanelRect& area = scan::kMaskArea;
    EXPECT_EQ(area.left, kMaskLeft);
    EXPECT_EQ(area.top, kMaskTop);
    EXPECT_EQ(area.width, kMaskWidth);
    EXPECT_EQ(area.height, kMaskHeight);

    std::vector<Key> fromTables;
    for (const scan::KeyButtonInfo& info : scan::keyGrid()) {
        if (!scan::maskCovers(info.button))
            continue;
        // A key belongs to the row whose range of positions, both ends included, holds its own;
        // that row names the mask picture.
        const auto row = std::find_if(scan::rows().begin(), scan::rows().end(), [&](const auto& r) {
            return info.position >= r.firstKey && info.position <= r.lastKey;
        });
        // Must stop the test here, as the end iterator may not be dereferenced below.
        ASSERT_NE(row, scan::rows().end()) << "button " << info.button;
        std::string picture(row->maskPicture);
        // The lists in this test use forward slashes, so the table's separators are brought to the
        // same form before comparing.
        std::replace(picture.begin(), picture.end(), '\\', '/');
        fromTables.push_back({"", picture, info.left, info.top, info.width, info.height});
    }
    const std::vector<Key> listed = keysUnderTheMask();
    // The listed keys all have different positions, so equal counts plus a match for each one also
    // prove that the tables hold no extra key.
    ASSERT_EQ(fromTables.size(), listed.size());
    for (const Key& key : listed) {
        const bool found = std::any_of(fromTables.begin(), fromTables.end(), [&](const Key& k) {
            return k.shownBy == key.shownBy && k.left == key.left && k.top == key.top &&
                   k.width == key.width && k.height == key.height;
        });
        EXPECT_TRUE(found) << "key " << key.label << " is not where the tables put it";
    }
}

} // namespace
} // namespace letrano::pictures::testing
