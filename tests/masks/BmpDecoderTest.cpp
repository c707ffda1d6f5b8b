// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "masks/BmpDecoder.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace letrano::scan {
namespace {

using Bytes = std::vector<unsigned char>;

// Colours are written 0x00RRGGBB. The decoder's pixels carry alpha in the top byte, so a
// comparison must either mask that byte or add 0xFF000000 for an opaque pixel.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kYellow = 0xFFFF00;
// Serves as palette entry 0 in the run-length cases. As it is not black, a skipped pixel left at
// zero instead of being given entry 0 would show up.
constexpr std::uint32_t kDark = 0x101010;

// BMP fields are little-endian: 0x4210 is stored as 10 42. Bits above the sixteenth are dropped.
void append16(Bytes& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<unsigned char>(value));
    bytes.push_back(static_cast<unsigned char>(value >> 8));
}

// The low half goes first, which keeps the four bytes little-endian.
void append32(Bytes& bytes, std::uint32_t value) {
    append16(bytes, value & 0xFFFF);
    append16(bytes, value >> 16);
}

// Overwrites four bytes in place and does not grow the buffer, so pos + 4 must lie within it.
void patch32(Bytes& bytes, std::size_t pos, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[pos + i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// A 24-bit pixel is stored blue, green, red: kRed becomes 00 00 FF. Padding is left to
// pixelData().
Bytes row24(std::initializer_list<std::uint32_t> colours) {
    Bytes row;
    for (std::uint32_t colour : colours) {
        row.push_back(static_cast<unsigned char>(colour));
        row.push_back(static_cast<unsigned char>(colour >> 8));
        row.push_back(static_cast<unsigned char>(colour >> 16));
    }
    return row;
}

// Takes raw 16-bit words, not colours, as their meaning depends on the masks of the case.
Bytes row16(std::initializer_list<std::uint32_t> words) {
    Bytes row;
    for (std::uint32_t word : words) {
        append16(row, word);
    }
    return row;
}

// The top byte of a word lands fourth in the file, so 0x12FF0000 is stored as 00 00 FF 12.
Bytes row32(std::initializer_list<std::uint32_t> words) {
    Bytes row;
    for (std::uint32_t word : words) {
        append32(row, word);
    }
    return row;
}

// Entry i is the grey i, i, i, so a wrong index shows directly in the colour: 150 gives 0x969696.
// Counts up to 256 keep each channel within its byte.
std::vector<std::uint32_t> greys(int count) {
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < count; ++i) {
        palette.push_back(static_cast<std::uint32_t>(i) * 0x010101);
    }
    return palette;
}

// Writes a BMP file the way the usual writers do; tests then break it at will.
struct Bmp {
    // The cases use designated initialisers, which must name fields in the order declared here, so
    // moving a field breaks them. A size of 12 selects the short header with 16-bit sizes; other
    // values get the 40-byte layout, even when the size written is one the decoder must refuse.
    std::uint32_t infoSize = 40;
    std::int32_t width = 1;
    // A negative height means that the rows are stored top row first; otherwise the bottom row
    // comes first.
    std::int32_t height = 1;
    std::uint32_t planes = 1;
    std::uint32_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    // Zero stands for as many colours as the depth allows, so a 4-bit picture then needs 16
    // palette entries.
    std::uint32_t coloursUsed = 0;
    std::optional<std::uint32_t> imageSize{}; // defaults to the pixel data size
    std::vector<std::uint32_t> palette{};     // 0x00RRGGBB
    std::vector<std::uint32_t> masks{};       // after a 40-byte header, inside larger ones
    std::vector<Bytes> rows{};                // file order, each padded to 4 bytes here
    Bytes rle{};                              // written as is when not empty

    // Run-length data replaces the rows altogether and gets no padding, so a case can end it at
    // any byte.
    Bytes pixelData() const {
        if (!rle.empty()) {
            return rle;
        }
        Bytes data;
        for (const Bytes& row : rows) {
            data.insert(data.end(), row.begin(), row.end());
            // Rounding the total pads the row just added, because the data was already a multiple
            // of 4 before it. Two rows of 9 bytes grow to 12, then 21 becomes 24.
            data.resize((data.size() + 3) / 4 * 4, 0);
        }
        return data;
    }

    Bytes build() const {
        // Made first because the header has to state its size before the data itself is appended.
        const Bytes data = pixelData();
        Bytes bytes = {'B', 'M'};
        append32(bytes, 0); // file size, patched below
        append32(bytes, 0);
        append32(bytes, 0); // pixel data offset, patched below
        append32(bytes, infoSize);
        // The 12-byte header ends after the depth: compression, image size, colour count and masks
        // are not written for it.
        if (infoSize == 12) {
            append16(bytes, static_cast<std::uint32_t>(width));
            append16(bytes, static_cast<std::uint32_t>(height));
            append16(bytes, planes);
            append16(bytes, bitsPerPixel);
        } else {
            append32(bytes, static_cast<std::uint32_t>(width));
            append32(bytes, static_cast<std::uint32_t>(height));
            append16(bytes, planes);
            append16(bytes, bitsPerPixel);
            append32(bytes, compression);
            // An explicit 0 is written as it stands, which differs from leaving the field unset:
            // unset gives the real size of the data.
            append32(bytes, imageSize.value_or(static_cast<std::uint32_t>(data.size())));
            append32(bytes, 2835);
            append32(bytes, 2835);
            append32(bytes, coloursUsed);
            append32(bytes, 0);
            if (infoSize > 40) {
                for (std::uint32_t mask : masks) {
                    append32(bytes, mask);
                }
                // Fills the rest of a larger header with zeros. Three masks end at 14 + 40 + 12 =
                // 66, exactly the end of a 52-byte header, while a 124-byte one is filled up to
                // 138. More masks than the header holds would be cut off here.
                bytes.resize(14 + infoSize, 0);
            } else {
                // With a 40-byte header the masks come after it and push the pixel data on by 12
                // bytes, from 54 to 66.
                for (std::uint32_t mask : masks) {
                    append32(bytes, mask);
                }
            }
        }
        // Entries are stored blue, green, red and a zero byte; the 12-byte header has entries of
        // three bytes without the last one.
        for (std::uint32_t colour : palette) {
            bytes.push_back(static_cast<unsigned char>(colour));
            bytes.push_back(static_cast<unsigned char>(colour >> 8));
            bytes.push_back(static_cast<unsigned char>(colour >> 16));
            if (infoSize != 12) {
                bytes.push_back(0);
            }
        }
        // The order matters here: at this point the size is where the pixel data will begin. The
        // file size can be filled in only after the data has been added.
        patch32(bytes, 10, static_cast<std::uint32_t>(bytes.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
        patch32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
        return bytes;
    }
};

// The expected size is given apart from the Bmp, whose height may be negative: a height of -2 must
// decode as 2.
struct DecodeCase {
    std::string name;
    Bmp bmp;
    int width;
    int height;
    std::vector<std::uint32_t> colours; // top row first, 0x00RRGGBB
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::uint32_t> concat(std::initializer_list<std::vector<std::uint32_t>> rows) {
    std::vector<std::uint32_t> all;
    for (const auto& row : rows) {
        all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

// Two rows of three pixels shared by the true-colour cases.
const std::vector<std::uint32_t> kTopRow = {kRed, kGreen, kBlue};
// The three constants depend on their order, since those in one file are initialised from top to
// bottom and the last one copies the two before it.
const std::vector<std::uint32_t> kBottomRow = {kWhite, kBlack, kYellow};
const std::vector<std::uint32_t> kTwoRows = concat({kTopRow, kBottomRow});

std::vector<DecodeCase> depthCases() {
    constexpr std::uint32_t p0 = 0x112233;
    constexpr std::uint32_t p1 = 0xA0B0C0;
    std::vector<DecodeCase> cases;

    // Ten pixels cross a byte; the unused low bits are set and must not matter.
    Bmp depth1{.width = 10, .height = 2, .bitsPerPixel = 1, .palette = {p0, p1}};
    // The bottom row comes first and the high bit is the leftmost pixel. 0x60 0xFF reads 01100000
    // 11, which gives the second expected row; 0xB2 0x7F reads 10110010 01, the first one.
    depth1.rows = {{0x60, 0xFF}, {0xB2, 0x7F}};
    const std::vector<std::uint32_t> depth1Colours = {
        p1, p0, p1, p1, p0, p0, p1, p0, p0, p1, //
        p0, p1, p1, p0, p0, p0, p0, p0, p1, p1,
    };
    cases.push_back({"Depth1", depth1, 10, 2, depth1Colours});

    // The last nibble of the top row is padding holding an index beyond the palette.
    Bmp depth4{.width = 3, .height = 2, .bitsPerPixel = 4, .coloursUsed = 3};
    depth4.palette = {kRed, kGreen, kBlue};
    // The high nibble is the left pixel: 0x12 0x00 gives indices 1, 2, 0 for the bottom row, and
    // 0x20 0x1F gives 2, 0, 1 for the top row, followed by the unused F.
    depth4.rows = {{0x12, 0x00}, {0x20, 0x1F}};
    cases.push_back({"Depth4", depth4, 3, 2, {kBlue, kRed, kGreen, kGreen, kBlue, kRed}});

    Bmp depth4Full{.width = 2, .height = 1, .bitsPerPixel = 4};
    for (std::uint32_t i = 0; i < 16; ++i) {
        depth4Full.palette.push_back(i * 0x111111);
    }
    // Indices 15 and 0, the two ends of the palette: 15 * 0x111111 is white. Index 15 is valid
    // only if a colour count of zero is taken as 16.
    depth4Full.rows = {{0xF0}};
    cases.push_back({"Depth4NoColourCountMeansAll", depth4Full, 2, 1, {kWhite, kBlack}});

    Bmp depth8{.width = 3, .height = 2, .bitsPerPixel = 8, .coloursUsed = 200};
    depth8.palette = greys(200);
    // 199 is the last valid index of a palette of 200, so a limit that is one too low would refuse
    // this picture.
    depth8.rows = {{7, 7, 150}, {199, 0, 100}};
    const std::vector<std::uint32_t> depth8Colours = {
        199 * 0x010101, 0, 100 * 0x010101, 7 * 0x010101, 7 * 0x010101, 150 * 0x010101};
    cases.push_back({"Depth8", depth8, 3, 2, depth8Colours});

    // The stored rows swap places along with the sign of the height, so the expected picture stays
    // the same.
    Bmp depth8TopDown = depth8;
    depth8TopDown.height = -2;
    depth8TopDown.rows = {{199, 0, 100}, {7, 7, 150}};
    cases.push_back({"Depth8TopDown", depth8TopDown, 3, 2, depth8Colours});

    // 5-5-5: the unused top bit is set on the red pixel; 16 of 31 scales to 132.
    Bmp depth16{.width = 3, .height = 2, .bitsPerPixel = 16};
    // 16 * 255 / 31 is 131.6, so the expected 0x84 also requires rounding to nearest rather than
    // cutting off.
    depth16.rows = {row16({0x7FFF, 0x0000, 0x4210}), row16({0xFC00, 0x03E0, 0x001F})};
    cases.push_back({"Depth16", depth16, 3, 2, concat({kTopRow, {kWhite, kBlack, 0x848484}})});

    Bmp depth24{.width = 3, .height = 2, .bitsPerPixel = 24};
    depth24.rows = {row24({kWhite, kBlack, kYellow}), row24({kRed, kGreen, kBlue})};
    cases.push_back({"Depth24", depth24, 3, 2, kTwoRows});

    Bmp depth24TopDown = depth24;
    depth24TopDown.height = -2;
    depth24TopDown.rows = {row24({kRed, kGreen, kBlue}), row24({kWhite, kBlack, kYellow})};
    cases.push_back({"Depth24TopDown", depth24TopDown, 3, 2, kTwoRows});

    // The fourth byte is not alpha for BI_RGB.
    Bmp depth32{.width = 3, .height = 2, .bitsPerPixel = 32};
    depth32.rows = {row32({0xABFFFFFF, 0xAB000000, 0x00FFFF00}),
                    row32({0x12FF0000, 0xAB00FF00, 0xFF0000FF})};
    cases.push_back({"Depth32", depth32, 3, 2, kTwoRows});

    // This header has no colour count, so the palette must hold the full 256 entries that 8 bits
    // allow, although the picture uses fewer.
    Bmp core8{.infoSize = 12, .width = 3, .height = 2, .bitsPerPixel = 8};
    core8.palette = greys(256);
    core8.rows = depth8.rows;
    cases.push_back({"CoreHeaderDepth8", core8, 3, 2, depth8Colours});

    Bmp core24 = depth24;
    core24.infoSize = 12;
    cases.push_back({"CoreHeaderDepth24", core24, 3, 2, kTwoRows});
    return cases;
}

std::vector<DecodeCase> bitfieldCases() {
    std::vector<DecodeCase> cases;

    // 5-6-5 with the masks after the 40-byte header; 32 of 63 green scales to 130.
    Bmp rgb565{.width = 3, .height = 2, .bitsPerPixel = 16, .compression = 3};
    rgb565.masks = {0xF800, 0x07E0, 0x001F};
    // 0x0400 holds 32 in the six green bits. 32 * 255 / 63 is 129.5, rounded up to 130, or 0x82.
    rgb565.rows = {row16({0xFFFF, 0x0000, 0x0400}), row16({0xF800, 0x07E0, 0x001F})};
    cases.push_back({"Depth16Masks565AfterInfoHeader", rgb565, 3, 2,
                     concat({kTopRow, {kWhite, kBlack, 0x008200}})});

    // 4-4-4 inside a 52-byte header; the top four bits are outside every mask.
    Bmp rgb444{.infoSize = 52, .width = 3, .height = 1, .bitsPerPixel = 16, .compression = 3};
    rgb444.masks = {0x0F00, 0x00F0, 0x000F};
    // 0x0F0F has full red and blue; 0xF0F0 has full green plus four bits to be ignored; 0x0800 has
    // red 8 of 15, which scales to 136, or 0x88.
    rgb444.rows = {row16({0x0F0F, 0xF0F0, 0x0800})};
    cases.push_back({"Depth16Masks444InHeader52", rgb444, 3, 1, {0xFF00FF, kGreen, 0x880000}});

    // Red in the low byte, inside a V5 header.
    Bmp rgbx{.infoSize = 124, .width = 3, .height = 1, .bitsPerPixel = 32, .compression = 3};
    rgbx.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
    // Read from the low byte up, the last word is 12, 34, 56 for red, green and blue. The 0x77 on
    // top lies outside the masks and must not affect the colour.
    rgbx.rows = {row32({0x770000FF, 0x7700FF00, 0x77563412})};
    cases.push_back({"Depth32RedInLowByteV5", rgbx, 3, 1, {kRed, kGreen, 0x123456}});

    // Ten bits a channel inside a V4 header, keeping the top eight.
    Bmp wide{.infoSize = 108, .width = 3, .height = 1, .bitsPerPixel = 32, .compression = 3};
    wide.masks = {0x3FF00000, 0x000FFC00, 0x000003FF};
    // 0x00080200 holds 512 in both green and blue, and 512 / 4 is 128, or 0x80. The last word has
    // just the two bits above the red mask set, so it must come out black.
    wide.rows = {row32({0x3FF00000, 0x00080200, 0xC0000000})};
    cases.push_back({"Depth32TenBitChannelsV4", wide, 3, 1, {kRed, 0x008080, kBlack}});

    // Masks in a header are only used with BI_BITFIELDS.
    Bmp ignored{.infoSize = 56, .width = 2, .height = 1, .bitsPerPixel = 32};
    // The fourth mask fills the 56-byte header. If the masks were used, red and blue would change
    // places and the first pixel would be blue.
    ignored.masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0};
    ignored.rows = {row32({0x00FF0000, 0x00123456})};
    cases.push_back({"Depth32RgbIgnoresHeaderMasks", ignored, 2, 1, {kRed, 0x123456}});
    return cases;
}

std::vector<DecodeCase> rleCases() {
    std::vector<DecodeCase> cases;

    Bmp rle8{.width = 4, .height = 4, .bitsPerPixel = 8, .compression = 1, .coloursUsed = 3};
    rle8.palette = {kDark, kRed, kGreen};
    // Data runs from the bottom row up. The first row is red, then the three literal indices 2, 0,
    // 2 and a padding byte. The second has two reds, and its rest stays entry 0. The delta moves
    // one to the right and one up, from the start of the third row to the second pixel of the top
    // row, where the run of three greens begins.
    rle8.rle = {
        0x01, 0x01, 0x00, 0x03, 0x02, 0x00, 0x02, 0x00, // run, padded absolute run
        0x00, 0x00,                                     // end of line
        0x02, 0x01, 0x00, 0x00,                         // short row, end of line
        0x00, 0x02, 0x01, 0x01,                         // delta over a whole row
        0x03, 0x02, 0x00, 0x01,                         // run, end of picture
    };
    const std::vector<std::uint32_t> rle8Colours = {
        kDark, kGreen, kGreen, kGreen, //
        kDark, kDark,  kDark,  kDark,  //
        kRed,  kRed,   kDark,  kDark,  //
        kRed,  kGreen, kDark,  kGreen,
    };
    cases.push_back({"Rle8", rle8, 4, 4, rle8Colours});

    Bmp rle8NoSize = rle8;
    // The header gives no data size here, and the picture must still decode to the same pixels.
    rle8NoSize.imageSize = 0;
    cases.push_back({"Rle8WithoutImageSize", rle8NoSize, 4, 4, rle8Colours});

    Bmp rle4{.width = 5, .height = 4, .bitsPerPixel = 4, .compression = 2, .coloursUsed = 4};
    rle4.palette = {kDark, kRed, kGreen, kBlue};
    // Runs alternate the two nibbles, so 0x05 0x12 gives 1, 2, 1, 2, 1. Five literal indices take
    // three bytes and are padded to four; three take two bytes and need no padding. The last line
    // end moves just above the top row, which is accepted because no pixel follows it.
    rle4.rle = {
        0x05, 0x12, 0x00, 0x00,             // run alternating two indices
        0x00, 0x05, 0x12, 0x31, 0x20, 0x00, // odd absolute run, padded
        0x00, 0x00,                         // end of line
        0x00, 0x03, 0x32, 0x10, 0x02, 0x33, // absolute run needing no padding
        0x00, 0x00,                         // end of line
        0x00, 0x02, 0x02, 0x00, 0x03, 0x30, // delta along the row, run
        0x00, 0x00, 0x00, 0x01,             // end of line past the top, end
    };
    const std::vector<std::uint32_t> rle4Colours = {
        kDark, kDark,  kBlue, kDark,  kBlue,  //
        kBlue, kGreen, kRed,  kBlue,  kBlue,  //
        kRed,  kGreen, kBlue, kRed,   kGreen, //
        kRed,  kGreen, kRed,  kGreen, kRed,
    };
    cases.push_back({"Rle4", rle4, 5, 4, rle4Colours});
    return cases;
}

class BmpDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(BmpDecodeTest, DecodesEveryPixelTopRowFirst) {
    const DecodeCase& c = GetParam();
    const Bytes file = c.bmp.build();
    const Bitmap bitmap = decodeBmp(file);

    // These stop the test before the loop, which indexes the pixels by the expected count.
    ASSERT_EQ(bitmap.width, c.width);
    ASSERT_EQ(bitmap.height, c.height);
    ASSERT_EQ(bitmap.pixels.size(), c.colours.size());
    for (std::size_t i = 0; i < c.colours.size(); ++i) {
        // Alpha is masked off, as it depends on whether a pixel happens to have the bottom-left
        // colour. The transparency tests check it.
        EXPECT_EQ(bitmap.pixels[i] & 0xFFFFFF, c.colours[i]) << "pixel " << i;
    }
    // The index is that of the first pixel in the bottom row: with 6 pixels in rows of 3 it is 3.
    EXPECT_EQ(bitmap.transparentColour, c.colours[c.colours.size() - c.width]);
}

// Every byte of these files is needed, so any shorter buffer is malformed.
TEST_P(BmpDecodeTest, RejectsEveryTruncation) {
    const Bytes file = GetParam().bmp.build();
    // Runs from the empty buffer to one byte short of the whole file. A wrongly accepted length is
    // reported without ending the loop, so one run shows them all.
    for (std::size_t length = 0; length < file.size(); ++length) {
        const Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
        try {
            decodeBmp(prefix);
            ADD_FAILURE() << "decoded a prefix of " << length << " bytes";
        } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(), kBadBitmapText);
        }
    }
}

// A cheap stand-in for fuzzing, meant to run under the sanitizers: damaged
// bytes may decode or be refused, but nothing else may happen. The pictures are
// sized so that no damaged size stays both legal and huge, which keeps this fast.
TEST_P(BmpDecodeTest, SurvivesEverySingleByteDamage) {
    const Bytes file = GetParam().bmp.build();
    for (std::size_t pos = 0; pos < file.size(); ++pos) {
        // A replaced byte may equal the old one, in which case the intact file simply decodes. An
        // exception of another type is not caught here and fails the test.
        for (unsigned char value : {0x00, 0x01, 0xFF}) {
            Bytes damaged = file;
            damaged[pos] = value;
            try {
                const Bitmap bitmap = decodeBmp(damaged);
                // The cast comes before the product so that it is computed in the wider type.
                EXPECT_EQ(bitmap.pixels.size(),
                          static_cast<std::size_t>(bitmap.width) * bitmap.height);
            } catch (const Failure& failure) {
                EXPECT_STREQ(failure.what(), kBadBitmapText);
            }
        }
    }
}

// GoogleTest adds this to the test's name, so case names must be unique within a suite and hold
// letters and digits, without spaces or dashes.
std::string caseName(const testing::TestParamInfo<DecodeCase>& info) {
    return info.param.name;
}

// Each of these suites runs the three parameterised tests above, so a case added to a list is also
// cut short at each length and damaged byte by byte.
INSTANTIATE_TEST_SUITE_P(Depths, BmpDecodeTest, testing::ValuesIn(depthCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Bitfields, BmpDecodeTest, testing::ValuesIn(bitfieldCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Rle, BmpDecodeTest, testing::ValuesIn(rleCases()), caseName);

// The bottom-left pixel is the first one stored bottom-up but the last row
// top-down; a near colour stays opaque.
TEST(BmpDecoderTransparency, BottomLeftColourGetsAlphaZeroEverywhere) {
    constexpr std::uint32_t key = 0x123456;
    // Differs from the key by one in the blue channel, so a comparison with some tolerance would
    // wrongly make it transparent.
    constexpr std::uint32_t near = 0x123457;
    const Bytes top = row24({key, kRed, near});
    const Bytes bottom = row24({key, near, key});
    // Whole pixels are compared here, alpha included. A transparent pixel keeps its colour with
    // alpha 0, so it equals the key itself.
    const std::vector<std::uint32_t> expected = {
        key, 0xFFFF0000,        0xFF000000 | near, //
        key, 0xFF000000 | near, key,
    };

    // Both files describe the same picture with their rows in opposite order, so the results must
    // be identical.
    Bmp bottomUp{.width = 3, .height = 2};
    bottomUp.rows = {bottom, top};
    Bmp topDown{.width = 3, .height = -2};
    topDown.rows = {top, bottom};

    for (const Bmp& bmp : {bottomUp, topDown}) {
        const Bitmap bitmap = decodeBmp(bmp.build());
        EXPECT_EQ(bitmap.transparentColour, key);
        EXPECT_EQ(bitmap.pixels, expected);
    }
}

TEST(BmpDecoderTransparency, TopLeftColourStaysOpaque) {
    Bmp bmp{.width = 1, .height = 2};
    // Blue is stored first and is therefore the bottom row. Taking the key from the top-left would
    // make red transparent instead.
    bmp.rows = {row24({kBlue}), row24({kRed})};
    const Bitmap bitmap = decodeBmp(bmp.build());
    EXPECT_EQ(bitmap.transparentColour, kBlue);
    EXPECT_EQ(bitmap.pixels, (std::vector<std::uint32_t>{0xFFFF0000, kBlue}));
}

// --- malformed input ------------------------------------------------------

struct BadCase {
    std::string name;
    // A function rather than finished bytes, so that the file is built when its test runs.
    std::function<Bytes()> make;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

// Two rows of 6 bytes are padded to 8 each, so the file has 54 + 16 = 70 bytes.
Bmp valid24() {
    Bmp bmp{.width = 2, .height = 2};
    bmp.rows = {row24({kRed, kGreen}), row24({kBlue, kWhite})};
    return bmp;
}

// The data is taken as given and need not be valid. Palette indices 0 and 1 exist, so 2 is the
// first bad one.
Bmp validRle8(Bytes data) {
    Bmp bmp{.width = 3, .height = 2, .bitsPerPixel = 8, .compression = 1, .coloursUsed = 2};
    bmp.palette = {kRed, kBlue};
    bmp.rle = std::move(data);
    return bmp;
}

// Builds `base` changed by `change`.
std::function<Bytes()> with(Bmp base, std::function<void(Bmp&)> change) {
    // The change is made before the file is built, so sizes and offsets agree with it and the
    // changed field alone is wrong. The captured Bmp keeps its change between calls, so a change
    // should assign fixed values rather than add to old ones.
    return [change, base]() mutable {
        change(base);
        return base.build();
    };
}

std::function<Bytes()> with(std::function<void(Bmp&)> change) {
    return with(valid24(), std::move(change));
}

std::function<Bytes()> rle8(Bytes data) {
    return [data] { return validRle8(data).build(); };
}

// Edits the finished file, which is the way to reach fields that build() works out for itself.
std::function<Bytes()> patched(std::size_t pos, std::uint32_t value) {
    return [pos, value] {
        Bytes file = valid24().build();
        patch32(file, pos, value);
        return file;
    };
}

std::vector<BadCase> badCases() {
    constexpr std::size_t dataOffsetField = 10;
    // The 14-byte file header comes first, so this is byte 20 of the info header.
    constexpr std::size_t imageSizeField = 34;
    const std::size_t fileSize = valid24().build().size();

    // The run-length cases use a picture 3 wide and 2 high. A run of 4 is thus one pixel too long,
    // and a delta of 4 to the right or 3 up leaves the picture. Two line ends reach the place just
    // above the top row, which is still allowed, so it takes a third line end, or a run placed
    // there, to be refused.
    return {
        {"Empty", [] { return Bytes{}; }},
        {"ShorterThanFileHeader", [] { return Bytes{'B', 'M', 0, 0, 0, 0}; }},
        {"WrongMagic",
         [] {
             Bytes file = valid24().build();
             file[1] = 'A';
             return file;
         }},
        {"HeaderSize16", with([](Bmp& b) { b.infoSize = 16; })},
        {"HeaderSize64", with([](Bmp& b) { b.infoSize = 64; })},
        {"HeaderLongerThanFile",
         [] {
             Bytes file = valid24().build();
             // A header of 124 bytes would end at byte 138, past the end of a 70-byte file.
             patch32(file, 14, 124);
             return file;
         }},
        {"Depth0", with([](Bmp& b) { b.bitsPerPixel = 0; })},
        {"Depth2", with([](Bmp& b) { b.bitsPerPixel = 2; })},
        {"Depth64", with([](Bmp& b) { b.bitsPerPixel = 64; })},
        {"JpegCompression", with([](Bmp& b) { b.compression = 4; })},
        {"AlphaBitfieldsCompression", with([](Bmp& b) { b.compression = 6; })},
        {"BitfieldsAt24Bits", with([](Bmp& b) {
             // The masks themselves are well formed, so it is their use at this depth that must be
             // refused.
             b.compression = 3;
             b.masks = {0xFF0000, 0xFF00, 0xFF};
         })},
        {"Rle8At24Bits", with([](Bmp& b) { b.compression = 1; })},
        {"Rle4At8Bits", with(validRle8({0, 1}), [](Bmp& b) { b.compression = 2; })},
        {"Rle8At4Bits", with(validRle8({0, 1}), [](Bmp& b) { b.bitsPerPixel = 4; })},
        {"ZeroWidth", with([](Bmp& b) { b.width = 0; })},
        {"NegativeWidth", with([](Bmp& b) { b.width = -2; })},
        {"ZeroHeight", with([](Bmp& b) { b.height = 0; })},
        {"LowestHeight", with([](Bmp& b) { b.height = INT32_MIN; })},
        {"CoreHeaderZeroWidth", with([](Bmp& b) {
             b.infoSize = 12;
             b.width = 0;
         })},
        {"ZeroPlanes", with([](Bmp& b) { b.planes = 0; })},
        {"TwoPlanes", with([](Bmp& b) { b.planes = 2; })},
        {"DataOffsetPastEnd", patched(dataOffsetField, static_cast<std::uint32_t>(fileSize + 1))},
        {"DataOffsetAtEnd", patched(dataOffsetField, static_cast<std::uint32_t>(fileSize))},
        {"DataOffsetInsideHeader", patched(dataOffsetField, 20)},
        {"DataOffsetHuge", patched(dataOffsetField, 0xFFFFFFFF)},
        {"DataOffsetOnMasks",
         [] {
             // The data really starts at 14 + 40 + 12 = 66. The offset is set to 54, which lies
             // inside the file but on the first mask.
             Bmp bmp{.width = 2, .height = 1, .bitsPerPixel = 16, .compression = 3};
             bmp.masks = {0xF800, 0x07E0, 0x001F};
             bmp.rows = {row16({0, 0})};
             Bytes file = bmp.build();
             patch32(file, dataOffsetField, 14 + 40);
             return file;
         }},
        {"MaximalDimensions", with([](Bmp& b) {
             b.width = INT32_MAX;
             b.height = INT32_MAX;
         })},
        {"MaximalWidthOneRow", with([](Bmp& b) {
             // One row would take about 8.6 billion bytes, more than 32 bits can count, so a size
             // worked out in 32 bits would wrap.
             b.width = INT32_MAX;
             b.height = 1;
             b.bitsPerPixel = 32;
         })},
        {"MaximalTopDownHeight", with([](Bmp& b) { b.height = -INT32_MAX; })},
        // Would decode as all palette entry 0 without the pixel limit.
        {"RleOverPixelLimit", with(validRle8({0, 1}),
                                   [](Bmp& b) {
                                       // 64,008,000 pixels from two bytes of data: run-length data
                                       // can leave pixels out, so the file's length puts no bound
                                       // on the picture's size.
                                       b.width = 8001;
                                       b.height = 8000;
                                   })},
        {"MoreColoursThanDepthAllows", with([](Bmp& b) {
             b.bitsPerPixel = 1;
             // One bit allows two colours. The third entry is really present in the file, so
             // nothing but the count is wrong.
             b.coloursUsed = 3;
             b.palette = {kRed, kGreen, kBlue};
             b.rows = {{0x40}, {0x80}};
         })},
        {"PaletteOutsideFile", with([](Bmp& b) {
             // A colour count of zero asks for 256 entries, or 1024 bytes, where the file has just
             // two entries and the rows.
             b.bitsPerPixel = 8;
             b.palette = {kRed, kGreen};
             b.rows = {{0, 1}, {1, 0}};
         })},
        {"IndexBeyondPalette", with([](Bmp& b) {
             b.bitsPerPixel = 8;
             b.coloursUsed = 2;
             b.palette = {kRed, kGreen};
             // The 2 is the top-right pixel, so the picture is refused even though the pixels
             // stored before it are valid.
             b.rows = {{0, 1}, {1, 2}};
         })},
        {"MasksMissing",
         [] {
             Bmp bmp{.width = 1, .height = 1, .bitsPerPixel = 16, .compression = 3};
             Bytes file = bmp.build();
             // With no masks, palette or rows the file already stops at byte 54, right after the
             // header. This fixes that length.
             file.resize(14 + 40);
             return file;
         }},
        {"MaskWithHoles", with([](Bmp& b) {
             b.bitsPerPixel = 32;
             b.compression = 3;
             // The red mask has four clear bits between two groups of set ones, so its value
             // cannot be taken out by one shift.
             b.masks = {0xF0F00000, 0xFF00, 0xFF};
             b.rows = {row32({0, 0}), row32({0, 0})};
         })},
        {"RleTopDown", with(validRle8({0, 1}), [](Bmp& b) { b.height = -2; })},
        {"RleWithoutEnd", rle8({0x03, 0x01, 0x00, 0x00})},
        {"RleRunPastRowEnd", rle8({0x04, 0x01, 0x00, 0x01})},
        {"RleAbsoluteRunPastRowEnd", rle8({0x00, 0x04, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01})},
        {"RleAbsoluteRunTruncated", rle8({0x00, 0x05, 0x01, 0x01, 0x01})},
        {"RleDeltaPastRightEdge", rle8({0x00, 0x02, 0x04, 0x00, 0x00, 0x01})},
        {"RleDeltaPastTop", rle8({0x00, 0x02, 0x00, 0x03, 0x00, 0x01})},
        {"RleDeltaTruncated", rle8({0x00, 0x02, 0x01})},
        {"RleLineEndsPastTop", rle8({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01})},
        {"RleRunAboveTopRow", rle8({0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x01})},
        {"RleIndexBeyondPalette", rle8({0x01, 0x02, 0x00, 0x01})},
        {"Rle4RunPastRowEnd", with(validRle8({0x04, 0x11, 0x00, 0x01}),
                                   [](Bmp& b) {
                                       // Index 1 is in the palette, so the fault lies in the run
                                       // of 4 pixels in a row of 3.
                                       b.bitsPerPixel = 4;
                                       b.compression = 2;
                                   })},
        {"RleImageSizePastEnd",
         [] {
             Bytes file = validRle8({0x03, 0x01, 0x00, 0x01}).build();
             // The data has 4 bytes and ends the file, so a stated size of 5 reaches one byte past
             // it.
             patch32(file, imageSizeField, 5);
             return file;
         }},
    };
}

class BmpMalformedTest : public testing::TestWithParam<BadCase> {};

TEST_P(BmpMalformedTest, ThrowsBadBitmap) {
    // Built outside the try block, so that a Failure thrown while making the file would not count
    // as the expected refusal.
    const Bytes file = GetParam().make();
    try {
        decodeBmp(file);
        FAIL() << "decoded";
    } catch (const Failure& failure) {
        // The text is spelled out here, not taken from kBadBitmapText, so a change to the wording
        // that users see makes this test fail.
        EXPECT_STREQ(failure.what(), "Image bitmap incorrecte");
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, BmpMalformedTest, testing::ValuesIn(badCases()),
                         [](const testing::TestParamInfo<BadCase>& info) {
                             return info.param.name;
                         });

// The files these malformed cases start from are themselves fine, so each case
// above fails for its own reason.
TEST(BmpMalformedBase, StartingFilesDecode) {
    EXPECT_NO_THROW(decodeBmp(valid24().build()));
    // An end marker alone is a valid picture, with the pixels left at entry 0. Cases that start
    // from {0, 1} rely on this.
    EXPECT_NO_THROW(decodeBmp(validRle8({0x00, 0x01}).build()));
    // One full run for each row with a line end between them, the intact form of the cases about
    // runs and missing ends.
    EXPECT_NO_THROW(decodeBmp(validRle8({0x03, 0x01, 0x00, 0x00, 0x03, 0x00, 0x00, 0x01}).build()));
}

} // namespace
} // namespace letrano::scan
