// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/CharModel.h"
#include "predict/UserLetters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrano::predict {
namespace {

// Checks the counts of characters the user typed after each context, and how they shift the
// character model's probabilities. Learning takes the whole text so far and the offset where its
// new part starts, so a text may be learnt at once or piece by piece with the same counts. What is
// serialized is text, from which parsing gives the counts again. The last test passes the counts
// to the model, which must still give probabilities that sum to one.
const CharModel& french() {
    static const CharModel model = CharModel::open(LETRANO_CHAR_MODEL);
    return model;
}

// Copies what was found into a vector, so that results can be compared with == and printed when
// they differ.
std::vector<std::pair<unsigned char, std::uint32_t>> after(const UserLetters& letters,
                                                           std::string_view context) {
    const auto found = letters.after(context);
    return {found.begin(), found.end()};
}

TEST(UserLetters, CountsEachCharacterAfterItsContextsUpToALineBreak) {
    UserLetters letters;
    const std::string text = "Bonjour Zo\xE9.\r\nZo";
    letters.learn(text, 0);
    using Counts = std::vector<std::pair<unsigned char, std::uint32_t>>;
    const struct {
        const char* context;
        Counts expected;
    } cases[] = {
        {"\n", Counts{{'B', 1}, {'Z', 1}}},  // the text's start, and after CR LF
        {"Zo", Counts{{0xE9, 1}}},
        {" Zo", Counts{{0xE9, 1}}},
        {"\nZo", Counts{}},  // "Zo" at the end: nothing followed it yet
        {".\n", Counts{}},  // what came before a line break is no context
        {"r Zo\xE9", Counts{}},  // longer than a context
    };
    for (const auto& c : cases)
        EXPECT_EQ(after(letters, c.context), c.expected) << c.context;
}

TEST(UserLetters, LearntPiecesCountAsTheWholeTextWould) {
    const std::string text = "Un chat, un chien et Zo\xE9 sont l\xE0. ";
    UserLetters whole;
    whole.learn(text, 0);
    UserLetters pieces;
    // Each piece ends just after a space: "Un " from 0, then "Un chat, " from 3. The text before
    // the offset is passed again as context and must not be counted twice.
    for (std::size_t from = 0, next; from < text.size(); from = next) {
        next = text.find(' ', from);
        // Without the test for npos, npos + 1 would wrap to 0 and start the loop again from the
        // beginning.
        next = next == std::string::npos ? text.size() : next + 1;
        pieces.learn(text.substr(0, next), from);
    }
    for (const char* context : {"\n", " ", "Zo", "n c", "t, u", ". "})
        EXPECT_EQ(after(pieces, context), after(whole, context)) << context;
    EXPECT_EQ(pieces.serialize(), text);
}

TEST(UserLetters, AnyBytesReadBackAndTheTextKeptReadsToTheSameCounts) {
    // The length 6 is given because a string built from the bare literal would end at its first
    // byte, a zero.
    const std::vector<std::string> files = {"", std::string("\0\xFF\r\r\n\x81", 6),
                                            std::string(3 * UserLetters::kKeptBytes, 'a'),
                                            "Bonjour Zo\xE9.\r\n"};
    for (const std::string& bytes : files) {
        const UserLetters read = UserLetters::parse(bytes);
        // The file of three times kKeptBytes can meet this only by losing part of its text.
        EXPECT_LE(read.serialize().size(), UserLetters::kKeptBytes);
        // Were characters counted that the kept text no longer holds, the second reading would
        // give smaller counts than the first.
        EXPECT_EQ(after(UserLetters::parse(read.serialize()), "a"), after(read, "a"));
    }
}

TEST(UserLetters, WhatTheUserWritesBecomesLikelierAndTheSumStaysOne) {
    UserLetters letters;
    const std::string text = "Je vais chez Zo\xE9. Puis chez Zo\xE9. ";
    letters.learn(text, 0);
    const CharModel::Distribution table = french().next("Et chez Zo");
    // Same text before, now with the counts in which é followed "Zo" twice.
    const CharModel::Distribution learnt = french().next("Et chez Zo", &letters);
    EXPECT_GT(learnt[0xE9], table[0xE9]);
    double sum = 0;
    for (const unsigned char symbol : french().alphabet())
        sum += learnt[symbol];
    EXPECT_NEAR(sum, 1.0, 1e-9);
    // A sign outside the alphabet the user typed gets nothing, the rest still sums to one.
    UserLetters tabs;
    tabs.learn("a\tb\tc\t", 0);
    // The only character learnt after "c" is a tab, so this context has counts but none for a sign
    // of the alphabet.
    const CharModel::Distribution withTabs = french().next("c", &tabs);
    EXPECT_EQ(withTabs['\t'], 0);
    sum = 0;
    for (const unsigned char symbol : french().alphabet())
        sum += withTabs[symbol];
    EXPECT_NEAR(sum, 1.0, 1e-9);
}

} // namespace
} // namespace letrano::predict
