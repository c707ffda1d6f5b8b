#include "settings/IntegerRule.h"

#include <cstdint>
#include <string_view>

namespace letrano::settings {

namespace {

int digitValue(char c, bool hexadecimal) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (!hexadecimal)
        return -1;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetterX(char c) {
    return c == 'x' || c == 'X';
}

} // namespace

int readInteger(const std::optional<std::string>& value, int defaultValue) {
    if (!value)
        return defaultValue;
    // The platform first rewrites a leading "0x" as "$"; with "0x" a marker of its own
    // below, that changes no result, so it is not repeated here.
    const std::string_view text = *value;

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
    if (i == size)
        return defaultValue;

    // Decimal stops at the signed range; a "-" allows one more. Hexadecimal may use
    // all 32 bits, the top one giving a negative number.
    const std::uint64_t limit = hexadecimal ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    const std::uint64_t base = hexadecimal ? 16 : 10;
    std::uint64_t magnitude = 0;
    for (; i < size; ++i) {
        const int digit = digitValue(text[i], hexadecimal);
        if (digit < 0)
            return defaultValue;
        magnitude = magnitude * base + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            return defaultValue;
    }

    std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
    if (negative)
        pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
}

} // namespace letrano::settings
