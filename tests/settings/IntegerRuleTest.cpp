// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IntegerRule.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace letrano::settings {
namespace {

// Far from every value below, so a fallback can never pass for a reading.
constexpr int kFallback = -77;

// One table row: the text handed to readInteger with kFallback, and the result wanted. An empty
// optional means no value was stored, which is a different input from an empty string. Rows that
// must be refused expect kFallback itself.
struct IntegerCase {
    std::optional<std::string> stored;
    int expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// IntegerCase. The quotes make "12" and "12 " distinguishable in a failure report.
void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << (c.stored ? "\"" + *c.stored + "\"" : std::string("no value"));
}

class IntegerRuleTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerRuleTest, ReadsTheStoredValueOrFallsBack) {
    EXPECT_EQ(readInteger(GetParam().stored, kFallback), GetParam().expected);
}

// Leading zeros do not count towards overflow: the 19 digits of "0000000002147483647" still fit.
// The lowest int is written -2147483647 - 1 because 2147483648 is not an int literal.
INSTANTIATE_TEST_SUITE_P(Decimal, IntegerRuleTest,
                         ::testing::Values(IntegerCase{"12", 12}, IntegerCase{"  12", 12},
                                           IntegerCase{"+7", 7}, IntegerCase{"-0", 0},
                                           IntegerCase{"00012", 12},
                                           IntegerCase{"2147483647", 2147483647},
                                           IntegerCase{"-2147483648", -2147483647 - 1},
                                           IntegerCase{"0000000002147483647", 2147483647}));

// The digits fill a 32-bit pattern and the sign is applied afterwards: $FFFFFFFF is -1, so
// -$FFFFFFFF is 1, and -$80000000 wraps back to the lowest int.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, IntegerRuleTest,
    ::testing::Values(IntegerCase{"$E", 14}, IntegerCase{"$e", 14}, IntegerCase{"x10", 16},
                      IntegerCase{"X1f", 31}, IntegerCase{"0x10", 16}, IntegerCase{"0X10", 16},
                      IntegerCase{"0x1", 1}, IntegerCase{"-$1", -1}, IntegerCase{"+$1", 1},
                      IntegerCase{"  -0x10", -16}, IntegerCase{"-x10", -16},
                      IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"0xFFFFFFFF", -1},
                      IntegerCase{"-$FFFFFFFF", 1}, IntegerCase{"$7FFFFFFF", 2147483647},
                      IntegerCase{"$80000000", -2147483647 - 1},
                      IntegerCase{"-$80000000", -2147483647 - 1},
                      IntegerCase{"$00000000000A", 10}));

// A bad character refuses the whole text, so "12.5" does not give 12. Leading spaces pass, but a
// tab or a trailing space does not. The last row passes its length because a plain literal would
// end at the NUL and read as "1".
INSTANTIATE_TEST_SUITE_P(
    Refused, IntegerRuleTest,
    ::testing::Values(
        IntegerCase{std::nullopt, kFallback}, IntegerCase{"", kFallback},
        IntegerCase{"   ", kFallback}, IntegerCase{"oui", kFallback}, IntegerCase{"1x", kFallback},
        IntegerCase{"12.5", kFallback}, IntegerCase{"12 ", kFallback},
        IntegerCase{"\t12", kFallback}, IntegerCase{"-", kFallback}, IntegerCase{"+-1", kFallback},
        IntegerCase{"- 1", kFallback}, IntegerCase{"1e3", kFallback},
        IntegerCase{"2147483648", kFallback}, IntegerCase{"-2147483649", kFallback},
        IntegerCase{"99999999999999999999", kFallback}, IntegerCase{"0x", kFallback},
        IntegerCase{"0X", kFallback}, IntegerCase{"$", kFallback}, IntegerCase{"-$", kFallback},
        IntegerCase{"x", kFallback}, IntegerCase{"0x-1", kFallback}, IntegerCase{"$G", kFallback},
        IntegerCase{"$100000000", kFallback}, IntegerCase{"$ 1", kFallback},
        IntegerCase{"00x1", kFallback}, IntegerCase{std::string("1\0", 2), kFallback}));

} // namespace
} // namespace letrano::settings
