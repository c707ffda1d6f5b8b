// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "masks/BmpDecoder.h"

#include "core/Failure.h"

#include <array>
#include <bit>
#include <cstddef>
#include <vector>

namespace letrano::scan {

namespace {

using Bytes = std::span<const unsigned char>;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kMaskBytes = 12; // red, green and blue masks

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;

// Every error found here ends in the same exception, so callers of the helpers need not check
// results.
[[noreturn]] void fail() {
    throw Failure(kBadBitmapText);
}

bool fits(Bytes bytes, std::uint64_t pos, std::uint64_t count) {
    // Subtracts rather than adding pos and count, whose sum could wrap for huge values from the
    // file. The first test keeps the subtraction from going below zero.
    return pos <= bytes.size() && count <= bytes.size() - pos;
}

// Numbers are stored low byte first: the bytes 28 00 read as 40. A read past the end throws.
std::uint32_t readU16(Bytes bytes, std::uint64_t pos) {
    if (!fits(bytes, pos, 2)) {
        fail();
    }
    return static_cast<std::uint32_t>(bytes[pos]) | static_cast<std::uint32_t>(bytes[pos + 1]) << 8;
}

std::uint32_t readU32(Bytes bytes, std::uint64_t pos) {
    return readU16(bytes, pos) | readU16(bytes, pos + 2) << 16;
}

// Leaves the top byte 0. decodeBmp relies on that when it compares colours and adds the alpha
// afterwards.
std::uint32_t rgb(unsigned red, unsigned green, unsigned blue) {
    return (red & 0xFFu) << 16 | (green & 0xFFu) << 8 | (blue & 0xFFu);
}

// One channel of a 16- or 32-bit pixel, scaled to 8 bits.
class ChannelMask {
public:
    // A mask of 0 is allowed and makes the channel read as 0. For 0x03E0 the shift is 5 and the
    // field 0x1F, which gives 5 bits.
    explicit ChannelMask(std::uint32_t mask) : m_mask(mask) {
        if (mask == 0) {
            return;
        }
        m_shift = std::countr_zero(mask);
        const std::uint32_t field = mask >> m_shift;
        // Adding 1 to an unbroken row of ones clears them all, so nothing overlaps: 0x1F and 0x20
        // share no bit. A field of 5 shares a bit with 6 and is refused. A full 32-bit field wraps
        // to 0 and passes.
        if ((field & (field + 1)) != 0) {
            fail(); // holes in the mask: not a channel
        }
        m_bits = std::popcount(field);
    }

    unsigned extract(std::uint32_t pixel) const {
        if (m_bits == 0) {
            return 0;
        }
        const std::uint64_t value = (pixel & m_mask) >> m_shift;
        // Wide channels keep their highest 8 bits; a 10-bit value loses its lowest two.
        if (m_bits >= 8) {
            return static_cast<unsigned>(value >> (m_bits - 8));
        }
        const std::uint64_t maximum = (std::uint64_t{1} << m_bits) - 1;
        // Scales to the nearest step, so that the largest value becomes exactly 255. For 5 bits,
        // 31 gives 255 and 16 gives (4080 + 15) / 31 = 132.
        return static_cast<unsigned>((value * 255 + maximum / 2) / maximum);
    }

private:
    std::uint32_t m_mask = 0;
    int m_shift = 0;
    int m_bits = 0;
};

// What the later steps need, in one form for both header layouts. readHeader fills it and checks
// it, so the decoders may take the depth, compression and size as valid.
struct Header {
    std::int64_t width = 0;
    std::int64_t height = 0; // always positive; topDown tells the row order
    bool topDown = false;
    unsigned bitsPerPixel = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;
    // Four bytes, except under the 12-byte header, whose entries have no fourth byte.
    std::size_t paletteEntrySize = 4;
    std::uint64_t headersEnd = 0; // where the palette starts
    std::array<std::uint32_t, 3> masks{};
};

Header readHeader(Bytes bytes) {
    Header header;
    // The header's own size tells its layout. Sizes outside this list are refused rather than read
    // as the nearest known one.
    const std::uint64_t infoSize = readU32(bytes, kFileHeaderSize);
    switch (infoSize) {
    case 12:
    case 40:
    case 52:
    case 56:
    case 108:
    case 124:
        break;
    default:
        fail();
    }
    // From here on the whole header is known to be present, so the fields below lie inside the
    // file.
    if (!fits(bytes, kFileHeaderSize, infoSize)) {
        fail();
    }
    const std::uint64_t info = kFileHeaderSize;
    std::uint32_t planes = 0;
    header.headersEnd = info + infoSize;

    // The smallest header has 16-bit sizes without a sign, so its rows always run bottom up, and
    // it has no compression or colour count; those keep their defaults.
    if (infoSize == kCoreHeaderSize) {
        header.width = readU16(bytes, info + 4);
        header.height = readU16(bytes, info + 6);
        planes = readU16(bytes, info + 8);
        header.bitsPerPixel = readU16(bytes, info + 10);
        header.paletteEntrySize = 3;
    } else {
        // The cast to a signed type matters: a negative height marks a picture stored top row
        // first.
        header.width = static_cast<std::int32_t>(readU32(bytes, info + 4));
        header.height = static_cast<std::int32_t>(readU32(bytes, info + 8));
        planes = readU16(bytes, info + 12);
        header.bitsPerPixel = readU16(bytes, info + 14);
        header.compression = readU32(bytes, info + 16);
        header.imageSize = readU32(bytes, info + 20);
        header.coloursUsed = readU32(bytes, info + 32);
        if (header.compression == kBiBitfields) {
            // The masks follow a 40-byte header; the larger headers hold them.
            const std::uint64_t masks = info + kInfoHeaderSize;
            if (infoSize == kInfoHeaderSize) {
                if (!fits(bytes, masks, kMaskBytes)) {
                    fail();
                }
                // The palette position moves past the masks, here to 14 + 40 + 12 = 66. In the
                // larger headers the masks lie at the same offset but inside the header, so
                // headersEnd already covers them.
                header.headersEnd += kMaskBytes;
            }
            for (std::size_t i = 0; i < header.masks.size(); ++i) {
                header.masks[i] = readU32(bytes, masks + 4 * i);
            }
        }
    }

    // Zero sizes are refused too, so later code can count on at least one pixel. A negative width
    // has no meaning, unlike a negative height.
    if (header.width <= 0 || header.height == 0 || planes != 1) {
        fail();
    }
    // Widened to 64 bits first, so even INT32_MIN negates safely.
    if (header.height < 0) {
        header.height = -header.height;
        header.topDown = true;
    }

    const unsigned bpp = header.bitsPerPixel;
    bool supported = false;
    // Ties each compression to the depths the decoders can handle. A combination let through here
    // must also have a case in decodeRows or decodeRle.
    switch (header.compression) {
    case kBiRgb:
        supported = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
        break;
    case kBiRle8:
        supported = bpp == 8;
        break;
    case kBiRle4:
        supported = bpp == 4;
        break;
    case kBiBitfields:
        supported = bpp == 16 || bpp == 32;
        break;
    default:
        break;
    }
    if (!supported) {
        fail();
    }
    const bool rle = header.compression == kBiRle8 || header.compression == kBiRle4;
    // decodeRle places its rows from the bottom and does not look at topDown, so such a picture
    // would come out upside down.
    if (rle && header.topDown) {
        fail();
    }
    // Both factors are below 2^31, so the product fits in 64 bits.
    if (static_cast<std::uint64_t>(header.width) * static_cast<std::uint64_t>(header.height) >
        kMaxBitmapPixels) {
        fail();
    }
    return header;
}

std::vector<std::uint32_t> readPalette(Bytes bytes, const Header& header) {
    // Deeper pixels hold their colour themselves, and a colour count in the header is ignored for
    // them.
    if (header.bitsPerPixel > 8) {
        return {};
    }
    const std::uint64_t fullSize = std::uint64_t{1} << header.bitsPerPixel;
    // A count of 0 means a full palette, 16 colours at 4 bits. A smaller count is accepted, so an
    // index may lie beyond the palette and has to be checked when it is used. The palette is never
    // empty at these depths.
    const std::uint64_t count = header.coloursUsed == 0 ? fullSize : header.coloursUsed;
    // The size is checked before the vector is allocated, so the memory asked for is bounded by
    // the depth.
    if (count > fullSize || !fits(bytes, header.headersEnd, count * header.paletteEntrySize)) {
        fail();
    }
    std::vector<std::uint32_t> palette(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t entry = header.headersEnd + i * header.paletteEntrySize;
        // An entry is stored as blue, green, red; a fourth byte, if there is one, is passed over.
        palette[i] = rgb(bytes[entry + 2], bytes[entry + 1], bytes[entry]);
    }
    return palette;
}

// Used by the run-length decoder; the plain rows make the same check in decodeIndexedRow.
std::uint32_t paletteColour(const std::vector<std::uint32_t>& palette, unsigned index) {
    if (index >= palette.size()) {
        fail();
    }
    return palette[index];
}

// Without masks in the file, 16-bit pixels have 5 bits a channel with the top bit unused, and
// 32-bit pixels have 8 bits a channel with the top byte unused. At other depths the result is not
// used.
std::array<ChannelMask, 3> channelMasks(const Header& header) {
    if (header.compression == kBiBitfields) {
        return {ChannelMask(header.masks[0]), ChannelMask(header.masks[1]),
                ChannelMask(header.masks[2])};
    }
    if (header.bitsPerPixel == 16) {
        return {ChannelMask(0x7C00), ChannelMask(0x03E0), ChannelMask(0x001F)};
    }
    return {ChannelMask(0xFF0000), ChannelMask(0x00FF00), ChannelMask(0x0000FF)};
}

// Rows are padded to 4 bytes. The width is at most kMaxBitmapPixels, so this
// cannot overflow.
std::uint64_t rowSize(const Header& header) {
    // Rounds the bits up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, so (72 + 31) / 32
    // = 3 units, or 12 bytes.
    return (static_cast<std::uint64_t>(header.width) * header.bitsPerPixel + 31) / 32 * 4;
}

// One row of palette indices of 1, 4 or 8 bits. An index beyond the palette makes
// the picture invalid.
template <unsigned Bits>
void decodeIndexedRow(const unsigned char* row, std::uint64_t width,
                      const std::vector<std::uint32_t>& palette, std::uint32_t* out) {
    constexpr unsigned perByte = 8 / Bits;
    constexpr unsigned mask = (1u << Bits) - 1u;
    const std::size_t colours = palette.size();
    for (std::uint64_t x = 0; x < width; ++x) {
        // The leftmost pixel is in the highest bits. With 1 bit, pixel 9 is in byte 1 at shift 6;
        // with 4 bits, pixel 0 has shift 4; with 8 bits the shift is always 0.
        const unsigned shift = (perByte - 1 - static_cast<unsigned>(x % perByte)) * Bits;
        const unsigned index = (row[x / perByte] >> shift) & mask;
        if (index >= colours) {
            fail();
        }
        out[x] = palette[index];
    }
}

// `data` must hold rowSize(header) * height bytes. The depth is chosen once per row,
// not per pixel: a mask picture is decoded at every row selector.
void decodeRows(Bytes data, const Header& header, const std::vector<std::uint32_t>& palette,
                std::vector<std::uint32_t>& pixels) {
    const auto width = static_cast<std::uint64_t>(header.width);
    const auto height = static_cast<std::uint64_t>(header.height);
    const std::uint64_t rowBytes = rowSize(header);
    const auto masks = channelMasks(header);
    // Serves the 16- and 32-bit depths, with or without masks from the file, as channelMasks
    // supplies the usual ones.
    auto masked = [&masks](std::uint32_t value) {
        return rgb(masks[0].extract(value), masks[1].extract(value), masks[2].extract(value));
    };

    for (std::uint64_t fileRow = 0; fileRow < height; ++fileRow) {
        const unsigned char* row = data.data() + fileRow * rowBytes;
        // The result has its top row first, while the file usually starts at the bottom: with 3
        // rows, file row 0 goes to row 2.
        const std::uint64_t outRow = header.topDown ? fileRow : height - 1 - fileRow;
        std::uint32_t* out = pixels.data() + outRow * width;
        switch (header.bitsPerPixel) {
        case 1:
            decodeIndexedRow<1>(row, width, palette, out);
            break;
        case 4:
            decodeIndexedRow<4>(row, width, palette, out);
            break;
        case 8:
            decodeIndexedRow<8>(row, width, palette, out);
            break;
        case 16:
            for (std::uint64_t x = 0; x < width; ++x) {
                out[x] = masked(static_cast<std::uint32_t>(row[2 * x]) |
                                static_cast<std::uint32_t>(row[2 * x + 1]) << 8);
            }
            break;
        case 24:
            for (std::uint64_t x = 0; x < width; ++x) {
                out[x] = rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            }
            break;
        default: // 32
            for (std::uint64_t x = 0; x < width; ++x) {
                out[x] = masked(static_cast<std::uint32_t>(row[4 * x]) |
                                static_cast<std::uint32_t>(row[4 * x + 1]) << 8 |
                                static_cast<std::uint32_t>(row[4 * x + 2]) << 16 |
                                static_cast<std::uint32_t>(row[4 * x + 3]) << 24);
            }
            break;
        }
    }
}
// Expects pixels to be full size and already filled, since the data may step over pixels or end
// early, and those keep the fill colour. Data comes in pairs of bytes: a count and a value, or 0
// and a code.
void decodeRle(Bytes data, const Header& header, const std::vector<std::uint32_t>& palette,
               std::vector<std::uint32_t>& pixels) {
    const bool fourBits = header.compression == kBiRle4;
    const auto width = static_cast<std::uint64_t>(header.width);
    const auto height = static_cast<std::uint64_t>(header.height);
    std::uint64_t pos = 0;
    std::uint64_t x = 0;
    std::uint64_t y = 0; // counted from the bottom row

    // Data that runs out before the end-of-picture code makes the picture invalid, so the loop
    // below always stops.
    auto next = [&]() -> unsigned {
        if (pos >= data.size()) {
            fail();
        }
        return data[pos++];
    };
    // x and y only grow, so at most width * height pixels are ever written.
    auto put = [&](unsigned index) {
        // A run may not go on into the next row; it needs an end-of-line code or a delta first.
        if (y >= height || x >= width) {
            fail();
        }
        pixels[(height - 1 - y) * width + x] = paletteColour(palette, index);
        ++x;
    };
    // A pair of 4-bit pixels sits in one byte, the left one in the high nibble.
    auto indexAt = [fourBits](unsigned byte, unsigned i) {
        return fourBits ? (i % 2 == 0 ? byte >> 4 : byte & 0xFu) : byte;
    };

    for (;;) {
        const unsigned count = next();
        const unsigned value = next();
        // Repeats one byte. With 4 bits it holds two indices that take turns: 05 12 gives the
        // pixels 1 2 1 2 1.
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i) {
                put(indexAt(value, i));
            }
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            // Being just past the last row is allowed, because an end-of-line code may come before
            // the end-of-picture code. Writing there is refused by put.
            if (y > height) {
                fail();
            }
            break;
        case 1: // end of picture
            return;
        case 2: { // delta
            const unsigned dx = next();
            const unsigned dy = next();
            x += dx;
            y += dy;
            // Checked after each move, so x and y stay small and cannot wrap. A position right at
            // the edge is valid as long as no pixel is written there.
            if (x > width || y > height) {
                fail();
            }
            break;
        }
        default: { // absolute run of `value` pixels, padded to a 16-bit boundary
            // Here value is at least 3. Five 4-bit pixels take 3 bytes and are padded to 4; three
            // 8-bit pixels also take 4.
            const std::uint64_t used = fourBits ? (value + 1) / 2 : value;
            const std::uint64_t padded = (used + 1) / 2 * 2;
            if (!fits(data, pos, padded)) {
                fail();
            }
            for (unsigned i = 0; i < value; ++i) {
                put(indexAt(data[pos + (fourBits ? i / 2 : i)], i));
            }
            // Steps over the padding byte as well; otherwise the next pair would be read one byte
            // off.
            pos += padded;
            break;
        }
        }
    }
}

} // namespace

// Checks the headers, then the palette and the data size, before it decodes. It returns a complete
// picture or throws.
Bitmap decodeBmp(std::span<const unsigned char> bytes) {
    if (!fits(bytes, 0, kFileHeaderSize) || bytes[0] != 'B' || bytes[1] != 'M') {
        fail();
    }
    const std::uint64_t dataOffset = readU32(bytes, 10);
    const Header header = readHeader(bytes);
    // The pixels cannot start inside the headers. An offset equal to the file's size passes here,
    // leaves no data and fails further down.
    if (dataOffset < header.headersEnd || dataOffset > bytes.size()) {
        fail();
    }
    const std::vector<std::uint32_t> palette = readPalette(bytes, header);

    Bitmap bitmap;
    bitmap.width = static_cast<int>(header.width);
    bitmap.height = static_cast<int>(header.height);
    const auto pixelCount = static_cast<std::size_t>(header.width * header.height);

    Bytes data = bytes.subspan(dataOffset);
    if (header.compression == kBiRle8 || header.compression == kBiRle4) {
        // A size of 0 means it was not given, so the rest of the file is used. For uncompressed
        // pictures the field is not looked at, since the size follows from the rows.
        if (header.imageSize != 0) {
            if (header.imageSize > data.size()) {
                fail();
            }
            data = data.first(header.imageSize);
        }
        // Pixels that the compressed data skips show the first palette colour.
        bitmap.pixels.assign(pixelCount, palette.front());
        decodeRle(data, header, palette, bitmap.pixels);
    } else {
        // Checked before allocating, so a short file cannot ask for a large picture.
        if (!fits(data, 0, rowSize(header) * static_cast<std::uint64_t>(header.height))) {
            fail();
        }
        bitmap.pixels.resize(pixelCount);
        decodeRows(data, header, palette, bitmap.pixels);
    }

    // The first pixel of the last row, as rows now run from the top: in a 4 by 3 picture this is
    // index 12 - 4 = 8.
    bitmap.transparentColour = bitmap.pixels[pixelCount - static_cast<std::size_t>(header.width)];
    for (std::uint32_t& pixel : bitmap.pixels) {
        // Compares whole values, which works because the top bytes are still 0. Pixels of this
        // colour become transparent wherever they are, not just near the corner.
        if (pixel != bitmap.transparentColour) {
            pixel |= 0xFF000000u;
        }
    }
    return bitmap;
}

} // namespace letrano::scan
