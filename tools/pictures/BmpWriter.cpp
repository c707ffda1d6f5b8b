// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/BmpWriter.h"

#include "tools/pictures/FileBytes.h"

#include <cstdint>

namespace letrano::pictures {

namespace {

// Turns a canvas into the bytes of a 4-bit BMP in memory, then hands them over to be written in
// one go. The bytes are appended strictly in file order, so the sequence of calls is the layout
// itself. The small helpers put the low byte first, which keeps the result independent of the
// machine's byte order.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteBytes = 4 * kPaletteSize;
// 14 + 40 + 64 = 118 bytes come before the first pixel.
constexpr std::uint32_t kPixelsAt = kFileHeaderSize + kInfoHeaderSize + kPaletteBytes;
constexpr std::uint32_t kPixelsPerMetre = 3780; // 96 dots an inch

void put16(std::vector<unsigned char>& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<unsigned char>(value & 0xFF));
    bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& bytes, std::uint32_t value) {
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

// The enum value is the palette index; at most 15, it fits half a byte.
unsigned char indexOf(Colour colour) {
    return static_cast<unsigned char>(colour);
}

} // namespace

std::vector<unsigned char> encodeBmp(const Canvas& canvas) {
    const auto width = static_cast<std::uint32_t>(canvas.width());
    const auto height = static_cast<std::uint32_t>(canvas.height());
    // Two pixels a byte, each row padded to a whole number of 4-byte words.
    const std::uint32_t rowBytes = ((width + 1) / 2 + 3) / 4 * 4;
    // A row 17 pixels wide needs 9 bytes and is padded to 12, so 16 such rows take 192.
    const std::uint32_t imageBytes = rowBytes * height;

    std::vector<unsigned char> bytes;
    bytes.reserve(kPixelsAt + imageBytes);

    bytes.push_back('B');
    bytes.push_back('M');
    put32(bytes, kPixelsAt + imageBytes);
    put32(bytes, 0); // reserved
    put32(bytes, kPixelsAt);

    put32(bytes, kInfoHeaderSize);
    put32(bytes, width);
    put32(bytes, height); // positive: bottom-up
    put16(bytes, 1);      // planes
    put16(bytes, 4);      // bits a pixel
    put32(bytes, 0);      // BI_RGB
    put32(bytes, imageBytes);
    put32(bytes, kPixelsPerMetre);
    put32(bytes, kPixelsPerMetre);
    put32(bytes, kPaletteSize); // colours used
    put32(bytes, 0);            // all colours important

    // Palette entries are stored blue, green, red, then a zero byte: 0x800000 becomes 00 00 80 00.
    for (std::uint32_t rgb : kPalette) {
        bytes.push_back(static_cast<unsigned char>(rgb & 0xFF));
        bytes.push_back(static_cast<unsigned char>((rgb >> 8) & 0xFF));
        bytes.push_back(static_cast<unsigned char>((rgb >> 16) & 0xFF));
        bytes.push_back(0);
    }

    for (int y = canvas.height() - 1; y >= 0; --y) {
        const std::size_t rowStart = bytes.size();
        for (int x = 0; x < canvas.width(); x += 2) {
            const unsigned char left = indexOf(canvas.at(x, y));
            // An odd width leaves the last low half without a pixel, so it is filled with zero.
            const unsigned char right = x + 1 < canvas.width() ? indexOf(canvas.at(x + 1, y)) : 0;
            bytes.push_back(static_cast<unsigned char>(left << 4 | right));
        }
        // Padding is counted from the row's own start, because the 118 bytes ahead are not a
        // multiple of 4.
        bytes.resize(rowStart + rowBytes, 0);
    }
    return bytes;
}

void writeBmp(const Canvas& canvas, const std::filesystem::path& file) {
    writeFileBytes(encodeBmp(canvas), file);
}

} // namespace letrano::pictures
