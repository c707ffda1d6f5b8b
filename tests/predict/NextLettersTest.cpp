// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/NextLetters.h"

#include "notepad/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrano::predict {
namespace {

// Frequencies far apart, so that each case's order says which words counted.
constexpr std::string_view kLexicon = "caf\xC3\xA9\t1000\n"
                                      "car\t500\n"
                                      "cas\t300\n"
                                      "cabane\t100\n"
                                      "\xC3\xA9t\xC3\xA9\t800\n"
                                      "s\xC5\x93ur\t400\n"
                                      "aujourd'hui\t200\n"
                                      "Paris\t50\n"
                                      "cerf\t150\n"
                                      "c'\t5000\n"
                                      "c\xC3\xA8pe\t20\n";

struct Case {
    const char* name;
    std::string typed; // UTF-8
    std::vector<std::pair<std::string, double>> nextWords; // foreseen, with their shares
    std::vector<std::string> learnt; // words this user wrote, once each
    std::size_t count;
    std::vector<std::string> letters; // UTF-8, best first
    bool elisionsAllForeseen = false;
};

class NextLettersTest : public ::testing::TestWithParam<Case> {};

TEST_P(NextLettersTest, OffersTheLettersThatComeNextBestFirst) {
    const Case& c = GetParam();
    const Lexicon lexicon = Lexicon::parse(kLexicon);
    UserModel model;
    for (const std::string& word : c.learnt)
        model.learn(*notepad::utf8ToCp1252(word), "");
    std::vector<std::string> spelt;
    for (const auto& [word, share] : c.nextWords)
        spelt.push_back(*notepad::utf8ToCp1252(word));
    std::vector<NextLetters::Foreseen> nextWords;
    for (std::size_t i = 0; i < spelt.size(); ++i)
        nextWords.push_back({spelt[i], c.nextWords[i].second});
    const NextLetters next(lexicon, model);
    std::vector<std::string> shown;
    for (const NextLetters::Letter& letter :
         next.after(*notepad::utf8ToCp1252(c.typed), nextWords, c.count, c.elisionsAllForeseen))
        shown.push_back(notepad::cp1252ToUtf8(letter.text));
    EXPECT_EQ(shown, c.letters);
}

INSTANTIATE_TEST_SUITE_P(
    Words, NextLettersTest,
    ::testing::Values(
        Case{"ByFrequency", "ca", {}, {}, 6, {"f", "r", "s", "b"}},
        // The space where a word may end, by the share of the words that end there.
        Case{"TheSpaceWhereAWordMayEnd", "car", {}, {}, 6, {" "}},
        Case{"TheSpaceAmongLetters", "cab", {}, {"cab"}, 6, {"a", " "}},
        Case{"CutToTheCount", "ca", {}, {}, 2, {"f", "r"}},
        // Blind to accents and case, as the offers are: the letter is the word's own.
        Case{"TheWordsOwnAccent", "et", {}, {}, 6, {"é"}},
        Case{"CaseOfTheTypedLettersIgnored", "CA", {}, {}, 1, {"f"}},
        // A letter typed with its accent: the words spelt so give the letters first,
        // those that match only without the accent fill the places left.
        Case{"TheWordsSpeltAsTypedFirst", "c\xC3\xA8", {}, {}, 6, {"p", "r"}},
        Case{"InCapitalsToo", "C\xC3\x88", {}, {}, 1, {"p"}},
        // A ligature is reached through its letters: "so" goes on with "e", "soe" with "u".
        Case{"IntoALigature", "so", {}, {}, 6, {"e"}},
        Case{"PastALigature", "soe", {}, {}, 6, {"u"}},
        Case{"AJoinerInsideAWord", "aujourd", {}, {}, 6, {"'"}},
        Case{"NothingButTheSpaceAfterAWholeWord", "cabane", {}, {}, 6, {" "}},
        // The user's words count too, as the offers weigh them: one use as the lexicon's
        // 256th word, below "cabane" here.
        Case{"TheUsersWords", "cab", {}, {"cabine"}, 6, {"a", "i"}},
        Case{"AWordOnlyTheUserWrote", "zo", {}, {"zorro"}, 6, {"r"}},
        // Before a word, the words foreseen give their first letters their share, all
        // words the rest, in small letters; no joiner starts a word.
        Case{"FirstLetters", "", {}, {}, 4, {"c", "é", "s", "a"}},
        Case{"FirstLettersOfTheWordsForeseen", "", {{"Paris", 0.5}, {"sœur", 0.3}}, {}, 3,
             {"p", "s", "c"}},
        Case{"AWordForeseenRarelyCountsLittle", "", {{"Paris", 0.01}}, {}, 3, {"c", "é", "s"}},
        // Inside a word, a word written after the previous one adds its pair's weight.
        Case{"AFollowerWeighsItsLetters", "ca", {{"cabane", 0.05}}, {}, 2, {"b", "f"}},
        // An elision that never follows the previous word, counted often, gives nothing.
        Case{"NoElisionWhereItNeverComes", "c", {{"cas", 0.01}}, {}, 2, {"a", "e"}, true},
        Case{"AnElisionWhereItComes", "c", {{"c'", 0.3}}, {}, 1, {"'"}, true},
        Case{"AnElisionAfterAWordSeldomCounted", "c", {{"cas", 0.01}}, {}, 1, {"'"}, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace letrano::predict
