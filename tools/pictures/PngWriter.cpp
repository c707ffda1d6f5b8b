// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/PngWriter.h"

#include "tools/pictures/FileBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace letrano::pictures {

namespace {

using Bytes = std::vector<unsigned char>;

// Turns a canvas into the bytes of an indexed PNG in memory, then hands them to writeFileBytes.
// encodePng starts with the signature and has helpers build the data of one chunk after another,
// which putChunk frames with length, type and CRC. The chunk order matters: IHDR comes first, PLTE
// before tRNS, both before IDAT, and IEND last.
constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kBitDepth = 4;
constexpr unsigned char kIndexedColour = 3;
constexpr std::size_t kStoredBlockLimit = 0xFFFF; // LEN is 16 bits

// Works out the CRC remainder of a single byte by eight shifts, low bit first, so that crc32 needs
// one lookup a byte. The table is filled at compile time.
constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = crcTable();

// The register starts as all ones and is inverted at the end, as PNG requires; an empty range
// therefore gives 0.
std::uint32_t crc32(Bytes::const_iterator first, Bytes::const_iterator last) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (; first != last; ++first)
        c = kCrcTable[(c ^ *first) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// For the bytes 1, 2: a goes 1, 2, 4 and b goes 0, 2, 6, giving 0x00060004. Reducing at each byte
// keeps both sums below 65521, so b fits the upper 16 bits.
std::uint32_t adler32(const Bytes& bytes) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (unsigned char byte : bytes) {
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return b << 16 | a;
}

void putBig32(Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

void putLittle16(Bytes& bytes, std::size_t value) {
    bytes.push_back(static_cast<unsigned char>(value & 0xFF));
    bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

// Length, type, data, and the CRC of type and data.
void putChunk(Bytes& png, std::string_view type, const Bytes& data) {
    putBig32(png, static_cast<std::uint32_t>(data.size()));
    // An index, not an iterator: the inserts below may reallocate png.
    const std::size_t typeStart = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    putBig32(png, crc32(png.begin() + static_cast<std::ptrdiff_t>(typeStart), png.end()));
}

Bytes header(const Canvas& canvas) {
    Bytes data;
    putBig32(data, static_cast<std::uint32_t>(canvas.width()));
    putBig32(data, static_cast<std::uint32_t>(canvas.height()));
    data.push_back(kBitDepth);
    data.push_back(kIndexedColour);
    data.push_back(0); // deflate
    data.push_back(0); // adaptive filtering, every row filtered with "None"
    data.push_back(0); // no interlace
    return data;
}

Bytes palette() {
    Bytes data;
    for (std::uint32_t rgb : kPalette) {
        data.push_back(static_cast<unsigned char>((rgb >> 16) & 0xFF));
        data.push_back(static_cast<unsigned char>((rgb >> 8) & 0xFF));
        data.push_back(static_cast<unsigned char>(rgb & 0xFF));
    }
    return data;
}

// Alpha for the entries up to the transparent one; the entries after it stay opaque.
Bytes transparency() {
    const auto transparent = static_cast<std::size_t>(kTransparent);
    // tRNS may be shorter than the palette, so it stops at the transparent entry: at index 3 it
    // would be FF FF FF 00.
    Bytes data(transparent + 1, 0xFF);
    data[transparent] = 0;
    return data;
}

// Each row: the filter type "None", then two pixels a byte, the left one high.
Bytes scanlines(const Canvas& canvas) {
    Bytes raw;
    for (int y = 0; y < canvas.height(); ++y) {
        raw.push_back(0);
        for (int x = 0; x < canvas.width(); x += 2) {
            const auto left = static_cast<unsigned char>(canvas.at(x, y));
            // An odd width leaves the last low half at 0: 5 pixels take 3 bytes after the filter
            // byte. Colours must be below 16, or the right one would spill into the left.
            const auto right = x + 1 < canvas.width()
                                   ? static_cast<unsigned char>(canvas.at(x + 1, y))
                                   : static_cast<unsigned char>(0);
            raw.push_back(static_cast<unsigned char>(left << 4 | right));
        }
    }
    return raw;
}

// A zlib stream of stored blocks: no compression, the same bytes everywhere.
Bytes zlibStored(const Bytes& raw) {
    Bytes data = {0x78, 0x01}; // deflate, 32 KiB window, no dictionary, fastest level
    std::size_t at = 0;
    // The body runs at least once, so empty input still gets the final block a stream needs. With
    // 70000 bytes, the first block holds 65535 and the last one 4465.
    do {
        const std::size_t length = std::min(kStoredBlockLimit, raw.size() - at);
        const bool last = at + length == raw.size();
        data.push_back(last ? 1 : 0); // BFINAL, BTYPE 00
        putLittle16(data, length);
        // NLEN, the complement of LEN, lets a decoder check the length: 5 goes with 0xFFFA.
        putLittle16(data, ~length & 0xFFFF);
        data.insert(data.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    // The checksum covers the raw bytes without the block headers, and is big-endian unlike the
    // lengths.
    putBig32(data, adler32(raw));
    return data;
}

} // namespace

std::vector<unsigned char> encodePng(const Canvas& canvas) {
    Bytes png(kSignature.begin(), kSignature.end());
    putChunk(png, "IHDR", header(canvas));
    putChunk(png, "PLTE", palette());
    putChunk(png, "tRNS", transparency());
    putChunk(png, "IDAT", zlibStored(scanlines(canvas)));
    putChunk(png, "IEND", {});
    return png;
}

void writePng(const Canvas& canvas, const std::filesystem::path& file) {
    writeFileBytes(encodePng(canvas), file);
}

} // namespace letrano::pictures
