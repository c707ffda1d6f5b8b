// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/ModelRanking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace letrano::predict {
namespace {

// Checks how the character model's next-character probabilities become offered letters, the
// probability of a longer continuation and an order for offered words. The tests share one model,
// opened from LETRANO_CHAR_MODEL at the first call and kept for the run. Texts are CP1252 bytes,
// so an accented letter is one escape, such as \xE8 for è. The expected orders depend on what that
// model holds: another model file can change them.
const CharModel& french() {
    static const CharModel model = CharModel::open(LETRANO_CHAR_MODEL);
    return model;
}

TEST(ModelLetters, SmallLettersTakeTheirCapitalsAndTheLineBreakIsLeftOut) {
    const CharModel::Distribution probability = french().next("Il pleut.\r\n");
    // 256 is as many as a byte has values, so a letter missing below was left out by rule and not
    // cut by the count.
    const std::vector<NextLetters::Letter> letters = modelLetters(french(), "Il pleut.\r\n", 256);
    const auto find = [&](const std::string& text) {
        return std::find_if(letters.begin(), letters.end(),
                            [&](const NextLetters::Letter& l) { return l.text == text; });
    };
    // Stops the test when "l" is absent, since the next line dereferences the iterator.
    ASSERT_NE(find("l"), letters.end());
    EXPECT_DOUBLE_EQ(find("l")->share, probability['l'] + probability['L']);
    EXPECT_EQ(find("L"), letters.end());
    EXPECT_EQ(find("\n"), letters.end());
    EXPECT_TRUE(std::is_sorted(letters.begin(), letters.end(),
                               [](const auto& a, const auto& b) { return a.share > b.share; }));
}

TEST(ModelLetters, TheLikeliestComeFirstAfterTheWholeText) {
    const struct {
        const char* before;
        const char* first;
    } cases[] = {{"aujourd", "'"}, {"Il est l\xE0", " "}, {"beaucou", "p"}, {"qu", "e"}};
    for (const auto& c : cases) {
        const std::vector<NextLetters::Letter> letters = modelLetters(french(), c.before, 8);
        // Also keeps front() below from being called on an empty list.
        ASSERT_EQ(letters.size(), 8u) << c.before;
        EXPECT_EQ(letters.front().text, c.first) << c.before;
    }
}

TEST(ModelProbability, IsTheProductOfEachNextCharacter) {
    const double both = modelProbability(french(), "Le ch", "at");
    // The second factor is asked for after "Le cha": each character is weighed with those before
    // it already in the text.
    EXPECT_DOUBLE_EQ(both, french().next("Le ch")['a'] * french().next("Le cha")['t']);
}

TEST(RankByModel, RanksByTheRestOfTheWordSpeltAsTypedFirst) {
    const struct {
        const char* before;
        // How many bytes at the end of the text belong to the word begun: 2 for the "tr" of "Il
        // fait tr".
        std::size_t typed;
        std::vector<std::string> offered;
        std::vector<std::string> ranked;
    } cases[] = {
        // The text before decides between words of one prefix.
        {"Il fait tr", 2, {"trop", "tr\xE8s"}, {"tr\xE8s", "trop"}},
        // Unless the model's lead is smaller than a place down the offer's order.
        {"La maison est gr", 2, {"grande", "grand"}, {"grande", "grand"}},
        // Spelt as typed, accents included, stays first whatever the model says.
        {"Il a \xE9", 1, {"est", "\xE9t\xE9"}, {"\xE9t\xE9", "est"}},
        // What lies past the ranked part stays where it is.
        {"Il fait tr", 2, {"trop", "tr\xE8s", "train"}, {"tr\xE8s", "trop", "train"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words = c.offered;
        // Only the case of three words ranks fewer than it offers: 2, so "train" must stay third.
        rankByModel(french(), c.before, c.typed, words, c.offered.size() == 3 ? 2 : words.size());
        EXPECT_EQ(words, c.ranked) << c.before;
    }
}

} // namespace
} // namespace letrano::predict
