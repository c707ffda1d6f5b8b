// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratedPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace letrano::pictures::testing {
namespace {

// The colour every picture leaves transparent: teal.
constexpr std::uint32_t kTransparentRgb = 0x008080;

// These values must equal entries of the palette below, since decoded pixels are compared with
// them directly.
constexpr std::uint32_t kNavy = 0x000080;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kFuchsia = 0xFF00FF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kLime = 0x00FF00;

// The classic VGA colours, in palette order.
constexpr std::array<std::uint32_t, 16> kVgaPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

struct PictureSize {
    const char* name;
    int width;
    int height;
};

// Every picture the window uses, with its size; a key strip holds four states.
constexpr std::array<PictureSize, 20> kPictures = {{
    {"keys/effacer.bmp", 120, 15},
    {"keys/retour.bmp", 120, 20},
    {"keys/majmin.bmp", 60, 15},
    {"keys/verrou.bmp", 60, 15},
    {"keys/ligne.bmp", 60, 15},
    {"keys/parcours.bmp", 120, 15},
    {"toolbar/ouvrir.bmp", 16, 16},
    {"toolbar/ouvrir_hot.bmp", 16, 16},
    {"toolbar/enregistrer.bmp", 16, 16},
    {"toolbar/enregistrer_hot.bmp", 16, 16},
    {"toolbar/imprimer.bmp", 16, 16},
    {"toolbar/imprimer_hot.bmp", 16, 16},
    {"toolbar/aide.bmp", 16, 16},
    {"toolbar/aide_hot.bmp", 16, 16},
    {"about.bmp", 32, 32},
    {"Images/Cache2.bmp", 584, 166},
    {"Images/Cache3.bmp", 584, 166},
    {"Images/Cache4.bmp", 584, 166},
    {"Images/Cache5.bmp", 584, 166},
    {"Images/Cache6.bmp", 584, 166},
}};

// The program's icon, at each size of the desktop's icon theme.
constexpr std::array<PictureSize, 6> kIcons = {{
    {"icons/16x16.png", 16, 16},
    {"icons/32x32.png", 32, 32},
    {"icons/48x48.png", 48, 48},
    {"icons/64x64.png", 64, 64},
    {"icons/128x128.png", 128, 128},
    {"icons/256x256.png", 256, 256},
}};

void PrintTo(const PictureSize& picture, std::ostream* out) {
    *out << picture.name;
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so
// "keys/effacer.bmp" becomes "keys_effacer_bmp". The cast matters because isalnum is undefined for
// negative char values.
std::string testNameOf(std::string name) {
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

TEST(Pictures, GeneratesExactlyTheListedPictures) {
    std::set<std::string> expected;
    for (const PictureSize& picture : kPictures)
        expected.insert(picture.name);
    for (const PictureSize& icon : kIcons)
        expected.insert(icon.name);
    // The set comparison finds missing and unexpected names but hides repeats. Comparing the
    // length of the list with the 26 expected names catches a picture written twice.
    const std::vector<std::string>& names = GeneratedPictures::instance().names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), expected.size()) << "a picture is written twice";
}

// A committed picture the generator no longer draws would be shipped stale.
TEST(Pictures, EveryCommittedPictureIsGenerated) {
    const std::vector<std::string>& names = GeneratedPictures::instance().names();
    const std::set<std::string> generated(names.begin(), names.end());
    // Only these folders are searched, not their subfolders, so about.bmp, which lies at the top,
    // is not looked at here. A missing folder makes the directory iterator throw and fails the
    // test.
    const std::array<std::pair<const char*, const char*>, 4> kFolders = {{
        {"keys", ".bmp"}, {"toolbar", ".bmp"}, {"Images", ".bmp"}, {"icons", ".png"}}};
    for (const auto& [folder, extension] : kFolders) {
        for (const auto& entry : std::filesystem::directory_iterator(committedFolder() / folder)) {
            // Files of another type may lie beside the pictures and are not the generator's
            // concern.
            if (entry.path().extension() != extension) {
                continue;
            }
            // Joined with a forward slash by hand, so the text equals the generator's names
            // whatever separator the platform prefers.
            const std::string name = std::string(folder) + "/" + entry.path().filename().string();
            EXPECT_TRUE(generated.contains(name)) << name << " is committed but not generated";
        }
    }
}

class EveryGeneratedFile : public ::testing::TestWithParam<PictureSize> {};

TEST_P(EveryGeneratedFile, IsTheCommittedFileByteForByte) {
    const std::string name = GetParam().name;
    const Bytes generated = GeneratedPictures::instance().bytes(name);
    const Bytes committed = readFile(committedFolder() / name);
    // The sizes must agree before the bytes are compared: mismatch is given no end for the
    // committed file and would read past it if that file were shorter.
    ASSERT_EQ(generated.size(), committed.size()) << "regenerate with the pictures target";
    const auto difference = std::mismatch(generated.begin(), generated.end(), committed.begin());
    // Reaching the end of the generated bytes means that no byte differed; otherwise the distance
    // from the start is the offset to report.
    EXPECT_TRUE(difference.first == generated.end())
        << "first difference at byte " << (difference.first - generated.begin())
        << "; regenerate with the pictures target";
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryGeneratedFile, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return testNameOf(info.param.name); });
// The icons are PNG files, so they take part in this byte comparison but not in the BMP checks of
// EveryPicture.
INSTANTIATE_TEST_SUITE_P(Icons, EveryGeneratedFile, ::testing::ValuesIn(kIcons),
                         [](const auto& info) { return testNameOf(info.param.name); });

class EveryPicture : public ::testing::TestWithParam<PictureSize> {};

// Reads the raw bytes rather than the decoded picture, so it checks the stored form itself: a
// 14-byte file header, a 40-byte information header, 16 palette entries of 4 bytes, then the rows.
TEST_P(EveryPicture, IsAnUncompressedFourBitBottomUpBmpOfItsSize) {
    const PictureSize& expected = GetParam();
    const Bytes bytes = GeneratedPictures::instance().bytes(expected.name);
    // 14 + 40 + 64 = 118 bytes of headers and palette must be there before single bytes are read
    // with [], which does no range check.
    ASSERT_GE(bytes.size(), 118u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(read32(bytes, 2), bytes.size());
    EXPECT_EQ(read32(bytes, 10), 14u + 40u + 64u); // pixels right after the palette
    EXPECT_EQ(read32(bytes, 14), 40u);             // BITMAPINFOHEADER
    // Width and height are signed fields in the header, hence the casts.
    EXPECT_EQ(static_cast<std::int32_t>(read32(bytes, 18)), expected.width);
    // A positive height: the rows are stored bottom-up.
    EXPECT_EQ(static_cast<std::int32_t>(read32(bytes, 22)), expected.height);
    // The number of colour planes, which the format fixes at 1, followed by the bits per pixel.
    EXPECT_EQ(read16(bytes, 26), 1u);
    EXPECT_EQ(read16(bytes, 28), 4u);
    EXPECT_EQ(read32(bytes, 30), 0u); // BI_RGB
    // Eight 4-bit pixels fill one 4-byte word, and a started word is stored whole. A width of 60
    // gives 67 / 8 = 8 words, or 32 bytes, so a 60 x 15 strip takes 118 + 32 * 15 = 598 bytes.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(expected.width) + 7) / 8 * 4;
    EXPECT_EQ(bytes.size(), 118u + rowBytes * static_cast<std::uint32_t>(expected.height));
    // Each entry is stored blue, green, red, 0: read little-endian, that is 0x00RRGGBB.
    for (std::size_t i = 0; i < kVgaPalette.size(); ++i)
        EXPECT_EQ(read32(bytes, 54 + 4 * i), kVgaPalette[i]) << "palette entry " << i;
}

TEST_P(EveryPicture, HasTheTransparentColourAtItsBottomLeft) {
    const Bytes bytes = GeneratedPictures::instance().bytes(GetParam().name);
    // One byte more than the headers and palette, so that byte 118, the first of the pixels,
    // exists.
    ASSERT_GE(bytes.size(), 119u);
    // The first stored row is the bottom one; its first pixel is the high half.
    const unsigned index = bytes[118] >> 4;
    // Four bits give an index from 0 to 15, so the lookup stays within the palette. Teal is entry
    // 6.
    EXPECT_EQ(kVgaPalette[index], kTransparentRgb);
    // The decoder must reach the same colour from the same pixel, since that colour decides which
    // pixels it makes transparent.
    EXPECT_EQ(GeneratedPictures::instance().decoded(GetParam().name).transparentColour,
              kTransparentRgb);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return testNameOf(info.param.name); });

// ---------------------------------------------------------------- key strips

struct KeyStrip {
    const char* name;
    // A quarter of the picture's width: 30 for a strip of 120 pixels, 15 for one of 60.
    int stateWidth;
    std::uint32_t atRest; // up and pressed while held
    // May equal atRest, as for "keys/ligne.bmp", so a test cannot demand that the two differ.
    std::uint32_t disabled;
    std::uint32_t down;
};

constexpr std::array<KeyStrip, 6> kKeyStrips = {{
    {"keys/effacer.bmp", 30, kNavy, kGrey, kFuchsia},
    {"keys/retour.bmp", 30, kNavy, kGrey, kFuchsia},
    {"keys/majmin.bmp", 15, kNavy, kGrey, kFuchsia},
    {"keys/verrou.bmp", 15, kNavy, kGrey, kFuchsia},
    {"keys/ligne.bmp", 15, kRed, kRed, kLime},
    {"keys/parcours.bmp", 30, kNavy, kGrey, kFuchsia},
}};

void PrintTo(const KeyStrip& strip, std::ostream* out) {
    *out << strip.name;
}

// The order is that of the drawings in a strip, left to right, and a state's value times the state
// width is its first column. StateCount must stay last to be the number of states.
enum State { Up, Disabled, Pressed, Down, StateCount };

// The colours of one state's opaque pixels.
std::set<std::uint32_t> coloursOf(const scan::Bitmap& strip, int stateWidth, int state) {
    std::set<std::uint32_t> colours;
    // Walks one state's columns only: in a strip with states 30 wide, Down is state 3 and covers
    // columns 90 to 119.
    for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < stateWidth; ++x) {
            const std::uint32_t argb =
                strip.pixels[static_cast<std::size_t>(y * strip.width + state * stateWidth + x)];
            // The background is left out, so the set holds only colours that are really drawn.
            if (!isTransparent(argb))
                colours.insert(rgbOf(argb));
        }
    return colours;
}

class EveryKeyStrip : public ::testing::TestWithParam<KeyStrip> {};

TEST_P(EveryKeyStrip, DrawsTheSameGlyphInEveryState) {
    const KeyStrip& expected = GetParam();
    const scan::Bitmap strip = GeneratedPictures::instance().decoded(expected.name);
    // The offsets below rely on this: with any other width a state's columns would run into the
    // next state or the next row.
    ASSERT_EQ(strip.width, StateCount * expected.stateWidth);
    for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < expected.stateWidth; ++x) {
            // Reads the pixel at the same place in any of the four drawings, so that they can be
            // compared point by point.
            const auto pixel = [&](int state) {
                return strip.pixels[static_cast<std::size_t>(y * strip.width +
                                                             state * expected.stateWidth + x)];
            };
            for (int state : {Disabled, Pressed, Down}) {
                // Only the outline is compared here, as Disabled and Down may have other inks than
                // Up.
                ASSERT_EQ(isTransparent(pixel(state)), isTransparent(pixel(Up)))
                    << "state " << state << " at (" << x << ", " << y << ")";
            }
            // Pressed must match Up in colour as well: the key looks the same until it is down.
            ASSERT_EQ(pixel(Pressed), pixel(Up)) << "at (" << x << ", " << y << ")";
        }
}

TEST_P(EveryKeyStrip, InksEachStateInItsColour) {
    const KeyStrip& expected = GetParam();
    const scan::Bitmap strip = GeneratedPictures::instance().decoded(expected.name);
    // Indexed by State, so the order must follow the enum: Up and Pressed share the colour at
    // rest.
    const std::array<std::uint32_t, StateCount> inks = {expected.atRest, expected.disabled,
                                                        expected.atRest, expected.down};
    for (int state = Up; state < StateCount; ++state) {
        const std::set<std::uint32_t> colours = coloursOf(strip, expected.stateWidth, state);
        // The ink must occur, but other colours may stand beside it. What is excluded is the ink
        // that would confuse the states: the one at rest in Down, and the one for down in the
        // other three.
        EXPECT_TRUE(colours.contains(inks[static_cast<std::size_t>(state)])) << "state " << state;
        if (state == Down) {
            EXPECT_FALSE(colours.contains(expected.atRest));
        } else {
            EXPECT_FALSE(colours.contains(expected.down)) << "state " << state;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryKeyStrip, ::testing::ValuesIn(kKeyStrips),
                         [](const auto& info) { return testNameOf(info.param.name); });

// ---------------------------------------------------------------- toolbar

struct ToolbarPair {
    // The picture shown without the pointer; its name also labels the test, so it must be
    // different in each pair.
    const char* normal;
    const char* hot;
};

constexpr std::array<ToolbarPair, 4> kToolbarPairs = {{
    {"toolbar/ouvrir.bmp", "toolbar/ouvrir_hot.bmp"},
    {"toolbar/enregistrer.bmp", "toolbar/enregistrer_hot.bmp"},
    {"toolbar/imprimer.bmp", "toolbar/imprimer_hot.bmp"},
    {"toolbar/aide.bmp", "toolbar/aide_hot.bmp"},
}};

void PrintTo(const ToolbarPair& pair, std::ostream* out) {
    *out << pair.normal;
}

// The strongest channel: grey to red, navy to blue and silver to white all light up.
int valueOf(std::uint32_t rgb) {
    // Expects a colour without alpha, since the first shift would otherwise leave the alpha bits
    // above red. Silver gives 0xC0 = 192 and white 255.
    return static_cast<int>(std::max({rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF}));
}

class EveryToolbarPair : public ::testing::TestWithParam<ToolbarPair> {};

TEST_P(EveryToolbarPair, LightsUpTheSameDrawingUnderThePointer) {
    const scan::Bitmap normal = GeneratedPictures::instance().decoded(GetParam().normal);
    const scan::Bitmap hot = GeneratedPictures::instance().decoded(GetParam().hot);
    // Both pictures are walked with one index, so they must have equally many pixels.
    ASSERT_EQ(normal.pixels.size(), hot.pixels.size());
    int opaque = 0;
    int lighter = 0;
    for (std::size_t i = 0; i < normal.pixels.size(); ++i) {
        // The outline must not change, or the button would seem to jump when the pointer reaches
        // it.
        ASSERT_EQ(isTransparent(normal.pixels[i]), isTransparent(hot.pixels[i])) << "pixel " << i;
        if (isTransparent(normal.pixels[i]))
            continue;
        ++opaque;
        const int change = valueOf(rgbOf(hot.pixels[i])) - valueOf(rgbOf(normal.pixels[i]));
        // Equal is allowed: black, for instance, has the value 0 and may stay black in the hot
        // picture.
        EXPECT_GE(change, 0) << "pixel " << i << " darkens under the pointer";
        lighter += change > 0 ? 1 : 0;
    }
    // 16 * 16 / 3 is 85 in whole numbers, so at least 86 of the 256 pixels must be drawn. This
    // keeps an almost empty picture from passing the loop.
    EXPECT_GT(opaque, 16 * 16 / 3) << "hardly anything drawn";
    // Two identical pictures would satisfy every check in the loop, so at least one pixel has to
    // become brighter.
    EXPECT_GT(lighter, 0) << "nothing lights up under the pointer";
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryToolbarPair, ::testing::ValuesIn(kToolbarPairs),
                         [](const auto& info) { return testNameOf(info.param.normal); });

} // namespace
} // namespace letrano::pictures::testing
