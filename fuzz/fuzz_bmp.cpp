// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Mask pictures are BMP files from the program's folder, which anyone may replace:
// decodeBmp must either refuse a file with letrano::Failure or give a whole picture.
// Any other exception escapes on purpose, so libFuzzer reports it.

#include "core/Failure.h"
#include "fuzz/FuzzCheck.h"
#include "masks/BmpDecoder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

using letrano::fuzz::require;

namespace {

// Large pictures within the decoder's limit take the same paths as small ones but
// cost a second each to fill, which would starve the run; pictures beyond the limit
// still go in, so that the decoder is seen to refuse them.
constexpr std::uint64_t kMaxFuzzedPixels = 1'000'000;

std::uint64_t readLittleEndian(const std::uint8_t* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

// The picture size the headers declare, or nothing when the input is too short.
std::optional<std::uint64_t> declaredPixels(const std::uint8_t* data, std::size_t size) {
    if (size < 26)
        return std::nullopt;
    if (readLittleEndian(data + 14, 4) == 12)
        return readLittleEndian(data + 18, 2) * readLittleEndian(data + 20, 2);
    const auto width = static_cast<std::int32_t>(readLittleEndian(data + 18, 4));
    const auto height = static_cast<std::int32_t>(readLittleEndian(data + 22, 4));
    const auto magnitude = [](std::int32_t n) {
        return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(n))
                     : static_cast<std::uint64_t>(n);
    };
    return magnitude(width) * magnitude(height);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::uint64_t> pixels = declaredPixels(data, size);
    if (pixels && *pixels > kMaxFuzzedPixels && *pixels <= letrano::scan::kMaxBitmapPixels)
        return 0;

    letrano::scan::Bitmap bitmap;
    try {
        bitmap = letrano::scan::decodeBmp(std::span<const unsigned char>(data, size));
    } catch (const letrano::Failure&) {
        return 0;
    }
    require(bitmap.width > 0 && bitmap.height > 0, "a decoded picture has pixels");
    const auto count =
        static_cast<std::uint64_t>(bitmap.width) * static_cast<std::uint64_t>(bitmap.height);
    require(count <= letrano::scan::kMaxBitmapPixels, "a decoded picture stays within the limit");
    require(bitmap.pixels.size() == count, "one pixel for each of width * height");

    const std::uint32_t bottomLeft =
        bitmap.pixels[static_cast<std::size_t>(bitmap.height - 1) *
                      static_cast<std::size_t>(bitmap.width)];
    require(bitmap.transparentColour == (bottomLeft & 0xFFFFFFu),
            "the transparent colour is the bottom-left pixel's");
    require(bitmap.transparentColour <= 0xFFFFFFu, "the transparent colour has no alpha");
    for (const std::uint32_t pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        const bool transparent = (pixel & 0xFFFFFFu) == bitmap.transparentColour;
        require(alpha == (transparent ? 0u : 0xFFu),
                "exactly the transparent colour has alpha 0, every other pixel 255");
    }
    return 0;
}
