// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/CharModel.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace letrano::predict {
namespace {

// Tests the character model from two sides: the probabilities it gives after a text, and its
// refusal of files that are not well formed. Models are opened from disk with CharModel::open(),
// or read from bytes in memory so that a test can damage them first. next() returns one
// probability per byte value, which the tests sum, compare whole, or reduce to the likeliest byte.
std::vector<unsigned char> fileBytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The position in the distribution is the byte itself; on a tie the lowest byte wins.
unsigned char likeliest(const CharModel::Distribution& probability) {
    return static_cast<unsigned char>(
        std::max_element(probability.begin(), probability.end()) - probability.begin());
}

struct Context {
    const char* name;
    std::string before;
};

class CharModelSums : public testing::TestWithParam<Context> {};

TEST_P(CharModelSums, ProbabilitiesOverTheAlphabetSumToOneAndNoneIsZero) {
    for (const char* path : {LETRANO_SMALL_CHAR_MODEL, LETRANO_CHAR_MODEL}) {
        SCOPED_TRACE(path);
        const CharModel model = CharModel::open(path);
        const CharModel::Distribution probability = model.next(GetParam().before);
        double sum = 0;
        // Marks the bytes met in the alphabet, so that the loop below can ask for exactly zero
        // from the rest.
        std::vector<bool> inAlphabet(256);
        for (const unsigned char symbol : model.alphabet()) {
            // The braces turn the symbol into a number, or a failure would print it as a raw
            // character.
            EXPECT_GT(probability[symbol], 0) << int{symbol};
            sum += probability[symbol];
            inAlphabet[symbol] = true;
        }
        // Adding many rounded doubles seldom gives exactly 1, hence the tolerance.
        EXPECT_NEAR(sum, 1.0, 1e-9);
        for (std::size_t byte = 0; byte < 256; ++byte) {
            if (!inAlphabet[byte]) {
                EXPECT_EQ(probability[byte], 0) << byte;
            }
        }
    }
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores. The contexts include an empty one, one with control bytes and one of 509 bytes.
INSTANTIATE_TEST_SUITE_P(
    Contexts, CharModelSums,
    testing::Values(Context{"start", ""}, Context{"afterSpace", "Le chat "},
                    Context{"midWord", "Le chat do"}, Context{"afterApostrophe", "l'"},
                    Context{"afterLineBreak", "Bonjour.\r\n"},
                    Context{"accented", "\xE9t\xE9"},  // "été"
                    Context{"unknown", std::string("\x01\x02zqxw", 6)},
                    Context{"longText", std::string(500, 'a') + " et puis "}),
    [](const testing::TestParamInfo<Context>& info) { return std::string(info.param.name); });

TEST(CharModel, ReadsTheContextFromItsEndBackwards) {
    const CharModel model = CharModel::open(LETRANO_CHAR_MODEL);
    // Texts are Windows-1252, so E8 is an e with a grave accent. Two of them stop inside a word
    // that follows others, where the letters nearest the end matter most.
    const struct {
        const char* before;
        unsigned char next;
    } cases[] = {{"aujourd", '\''}, {"beaucou", 'p'}, {"Il fait tr\xE8", 's'}, {"c'es", 't'}};
    for (const auto& c : cases)
        EXPECT_EQ(likeliest(model.next(c.before)), c.next) << c.before;
}

TEST(CharModel, ALineBreakIsTheStartOfAText) {
    const CharModel model = CharModel::open(LETRANO_CHAR_MODEL);
    // Whole distributions are compared exactly: "Fin." before the break must not shift a single
    // probability.
    EXPECT_EQ(model.next(""), model.next("Fin.\r\n"));
    EXPECT_EQ(model.next(""), model.next("Fin.\n"));
    EXPECT_TRUE(std::isupper(likeliest(model.next(""))));
}

TEST(CharModel, AMissingFileIsRefusedWithItsPath) {
    try {
        static_cast<void>(CharModel::open("/nonexistent/modele.bin"));
        // Reached only when open() returns normally; without it a missing file that was accepted
        // would pass the test.
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("/nonexistent/modele.bin"), std::string::npos);
    }
}

TEST(CharModel, ADamagedModelIsRefused) {
    const std::vector<unsigned char> good = fileBytes(LETRANO_SMALL_CHAR_MODEL);
    // The offsets below are read without further checks, so the file must be long enough for them.
    ASSERT_GT(good.size(), 200u);
    const std::size_t alphabetSize = good[12];
    // Only the two low bytes of the count are taken, lowest first, which holds for a model of
    // fewer than 65536 nodes.
    const std::size_t nodes = good[16] | std::size_t{good[17]} << 8;
    // The counts come after 28 bytes of header, the alphabet rounded up to a multiple of 4, and 8
    // bytes for each node and one more. With 5 characters and 10 nodes that is 28 + 8 + 88 = 124.
    const std::size_t countsAt = 28 + (alphabetSize + 3) / 4 * 4 + 8 * (nodes + 1);
    // The first four change the length; the others keep it and break one rule each, so a check of
    // the size alone would miss them. A count entry starts with its character, followed by three
    // bytes of count, which is why the two cases at countsAt touch different bytes.
    const struct {
        const char* name;
        std::function<void(std::vector<unsigned char>&)> damage;
    } cases[] = {
        {"empty", [](auto& bytes) { bytes.clear(); }},
        {"truncated by one byte", [](auto& bytes) { bytes.pop_back(); }},
        {"half of it", [](auto& bytes) { bytes.resize(bytes.size() / 2); }},
        {"a byte too many", [](auto& bytes) { bytes.push_back(0); }},
        {"another file", [](auto& bytes) { bytes[0] = 'X'; }},
        {"no order", [](auto& bytes) { std::memset(&bytes[8], 0, 4); }},
        {"alphabet out of order", [](auto& bytes) { std::swap(bytes[28], bytes[29]); }},
        {"first node past its entries", [](auto& bytes) { bytes[28 + (bytes[12] + 3) / 4 * 4] = 9; }},
        {"a count of a character outside the alphabet",
         [countsAt](auto& bytes) { bytes[countsAt] = 0x09; }},
        {"a count of zero",
         [countsAt](auto& bytes) { std::memset(&bytes[countsAt + 1], 0, 3); }},
        {"a child before its parent",
         [](auto& bytes) { std::memset(&bytes[bytes.size() - 3], 0, 3); }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one damage does not hide behind another.
        std::vector<unsigned char> bytes = good;
        c.damage(bytes);
        EXPECT_THROW(static_cast<void>(CharModel::read(bytes)), Failure) << c.name;
    }
    // The untouched bytes must be accepted, or the refusals above would prove nothing.
    EXPECT_NO_THROW(static_cast<void>(CharModel::read(good)));
}

} // namespace
} // namespace letrano::predict
