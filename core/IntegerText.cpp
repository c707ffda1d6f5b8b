// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IntegerText.h"

#include <cstdint>

namespace letrano {

namespace {

bool isLetterX(char c) { return c == 'x' || c == 'X'; }

} // namespace

// Takes either case; -1 marks a character that is no digit, which the caller tests as negative.
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads leading spaces, one sign, a hexadecimal prefix, then digits up to the very end: "  -$1F"
// gives -31, while "12 " gives nothing because of its trailing space.
std::optional<int> integerFromText(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < size && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hexadecimal = false;
    if (i < size && (text[i] == '$' || isLetterX(text[i]))) {
        hexadecimal = true;
        i += 1;
    } else if (i + 1 < size && text[i] == '0' && isLetterX(text[i + 1])) {
        hexadecimal = true;
        i += 2;
    }
    // No digits are left: empty text, a lone "-" or a bare "0x". A plain "0" gets past this, since
    // its zero was not taken as a prefix.
    if (i == size)
        return std::nullopt;

    // Decimal stops at the signed range; a "-" allows one more. Hexadecimal may use
    // all 32 bits, the top one giving a negative number.
    const std::uint64_t limit = hexadecimal ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    const std::uint64_t base = hexadecimal ? 16 : 10;
    std::uint64_t magnitude = 0;
    for (; i < size; ++i) {
        const int digit = hexadecimal ? hexDigitValue(text[i])
                                      : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the value stays within 32 bits before the next
        // multiplication and the 64-bit sum cannot overflow, however long the text.
        if (magnitude > limit)
            return std::nullopt;
    }
    // The sign is applied in unsigned arithmetic, where wrapping is defined: for "-2147483648" the
    // pattern 0x80000000 negates to itself and converts to the lowest int.
    std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
    if (negative)
        pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
}

} // namespace letrano
