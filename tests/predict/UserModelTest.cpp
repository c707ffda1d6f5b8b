// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/UserModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace letrano::predict {
namespace {

// A distinct word for each number: "ba", "ca", ... in base 26.
std::string wordNumber(std::size_t n) {
    // Every word starts with "b" and goes on with the base 26 digits of n, lowest first: 0 gives
    // "ba", 28 gives "bcb". The leading "b" keeps these words apart from "vieux", "ancien",
    // "newest", "zinc" and "old", which the tests that fill a model learn by name.
    std::string word = "b";
    // The body runs at least once, so that 0 still gets its digit "a".
    do {
        word += static_cast<char>('a' + n % 26);
        n /= 26;
    } while (n > 0);
    return word;
}

// Keeps the model's own order, so a comparison with a list checks the order of the words as well.
std::vector<std::string> wordsOf(const UserModel& model) {
    std::vector<std::string> words;
    for (const UserWord& w : model.words())
        words.push_back(w.word);
    return words;
}

TEST(UserModelTest, CountsUsesOnItsOwnClock) {
    UserModel model;
    model.learn("chat", "");
    model.learn("le", "");
    model.learn("chat", "le");
    model.learn("chat", "le");
    // Each of the four calls moved the clock by one; "chat" came in calls 1, 3 and 4, hence its
    // count of 3 and last use at 4.
    EXPECT_EQ(model.clock(), 4u);
    EXPECT_EQ(wordsOf(model), (std::vector<std::string>{"chat", "le"}));
    const UserWord* chat = model.findWord("chat");
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->count, 3u);
    EXPECT_EQ(chat->lastUse, 4u);
    // ASSERT rather than EXPECT: the next check reads element 0, which an empty result does not
    // have.
    ASSERT_EQ(model.pairsAfter("le").size(), 1u);
    EXPECT_EQ(model.pairsAfter("le")[0], (UserPair{"le", "chat", 2, 4}));
    EXPECT_TRUE(model.pairsAfter("chat").empty());
}

TEST(UserModelTest, IgnoresWhatIsNoWord) {
    UserModel model;
    // The previous word "le" is a good one, so a refusal can only come from the word itself.
    for (const std::string& word : std::vector<std::string>{"", "12", "a b", "-a", std::string(41, 'a')})
        model.learn(word, "le");
    // Equal to a fresh model: a refused word leaves no trace, and "le" is not learnt for having
    // been the previous word.
    EXPECT_EQ(model, UserModel());
    // A previous word that is none still lets the word be learnt, alone.
    model.learn("chat", std::string(41, 'a'));
    EXPECT_EQ(wordsOf(model), std::vector<std::string>{"chat"});
    EXPECT_TRUE(model.pairs().empty());
}

TEST(UserModelTest, WordsAreFoundByFoldedPrefix) {
    UserModel model;
    // In Windows-1252 these are "été", "Et", "etude", "être" and "chat".
    for (const char* word : {"\xE9t\xE9", "Et", "etude", "\xEAtre", "chat"})
        model.learn(word, "");
    std::vector<std::string> found;
    for (const UserWord& w : model.wordsWithKeyPrefix("et"))
        found.push_back(w.word);
    // Sorted by folded spelling: "et", "ete", "etre", "etude". That is neither the order of
    // learning nor the order of the bytes, which would put the accented words last.
    EXPECT_EQ(found, (std::vector<std::string>{"Et", "\xE9t\xE9", "\xEAtre", "etude"}));
    EXPECT_EQ(model.wordsWithKeyPrefix("").size(), 5u);
    EXPECT_TRUE(model.wordsWithKeyPrefix("x").empty());
    // Only the prefix search folds. Looking up one word needs its exact spelling, and what is
    // stored is "Et".
    EXPECT_EQ(model.findWord("et"), nullptr);
}

TEST(UserModelTest, WhenFullTheLeastValuableWordMakesRoom) {
    UserModel model;
    // "vieux" is last used at 2 and "ancien" at 3, so going by age alone would drop "vieux". Its
    // second use must outweigh that for the test to pass.
    model.learn("vieux", "");
    model.learn("vieux", "");  // used twice, early
    model.learn("ancien", ""); // used once, early: the least valuable
    // Stops on the number of words stored, not on n, because the two words above already take up
    // room. Each filler is used once, later than "ancien".
    for (std::size_t n = 0; model.words().size() < UserModel::kMaxWords; ++n)
        model.learn(wordNumber(n), "");
    // One word over the limit: "ancien" goes. The new word is also used only once, but most
    // recently, so it is not the one dropped.
    model.learn("newest", "");
    EXPECT_EQ(model.words().size(), UserModel::kMaxWords);
    EXPECT_EQ(model.findWord("ancien"), nullptr);
    EXPECT_NE(model.findWord("vieux"), nullptr);
    EXPECT_NE(model.findWord("newest"), nullptr);
}

// Two runs started from the same stored words, each merged in turn into what the file
// holds: each one's uses are counted once, on a clock that goes on from the file's.
TEST(UserModelTest, AMergeAddsWhatWasLearntSinceOnly) {
    // The clock stands at 2 here. The first run takes its copy to 4, the second takes its own to
    // 3, neither knowing of the other.
    UserModel stored;
    stored.learn("chat", "");
    stored.learn("noir", "chat");
    UserModel first = stored;
    first.learn("chat", "");
    first.learn("gris", "chat");
    UserModel second = stored;
    second.learn("chat", "");

    // The first argument is what the file holds now, the second what the run started from. The two
    // are still the same here, so the result is simply the run's own model.
    const UserModel afterFirst = first.mergedInto(stored, stored);
    EXPECT_EQ(afterFirst, first);
    const UserModel afterBoth = second.mergedInto(afterFirst, stored);
    // The file's clock of 4 plus the one step the second run made since its start, 3 - 2.
    EXPECT_EQ(afterBoth.clock(), 5u);
    EXPECT_EQ(wordsOf(afterBoth), (std::vector<std::string>{"chat", "gris", "noir"}));
    // The file has 2 uses of "chat" and the second run adds 2 - 1 = 1, not its full count of 2,
    // which would count the stored use twice. That use falls on the merged clock's 5.
    EXPECT_EQ(*afterBoth.findWord("chat"), (UserWord{"chat", "chat", 3, 5}));
    EXPECT_EQ(*afterBoth.findWord("gris"), (UserWord{"gris", "gris", 1, 4}));
    // "noir" from the stored words and "gris" from the first run: the second run knew nothing of
    // "gris", and merging it must not lose that pair.
    EXPECT_EQ(afterBoth.pairsAfter("chat").size(), 2u);

    // Merged again with nothing learnt since, nothing changes.
    EXPECT_EQ(second.mergedInto(afterBoth, second), afterBoth);
}

TEST(UserModelTest, AMergeKeepsTheMostValuableWhenBothAreFull) {
    UserModel stored;
    for (std::size_t n = 0; stored.words().size() < UserModel::kMaxWords; ++n)
        stored.learn(wordNumber(n), "");
    // Starts from nothing, so with an empty model as the starting point below both uses of "zinc"
    // count as newly learnt.
    UserModel now;
    now.learn("zinc", "");
    now.learn("zinc", "");
    const UserModel merged = now.mergedInto(stored, UserModel());
    EXPECT_EQ(merged.words().size(), UserModel::kMaxWords);
    EXPECT_NE(merged.findWord("zinc"), nullptr);
    // The first word stored, used once and longest ago, made room.
    EXPECT_EQ(merged.findWord(wordNumber(0)), nullptr);
    // The reader refuses a text with too many words or with a use later than its clock, so reading
    // the merged model back checks both at once.
    EXPECT_TRUE(UserModel::parse(merged.serialize()).has_value());
}

TEST(UserModelTest, WhenFullTheLeastValuablePairMakesRoom) {
    UserModel model;
    // After "old", "a" is used twice and "b" once. "b" is then the oldest of the pairs used once,
    // and the one to go.
    model.learn("a", "old");
    model.learn("a", "old");
    model.learn("b", "old");
    // The word stays "x" and the previous word changes, so each call adds one new pair while the
    // list of words hardly grows.
    for (std::size_t n = 0; model.pairs().size() < UserModel::kMaxPairs; ++n)
        model.learn("x", wordNumber(n));
    model.learn("c", "old");
    EXPECT_EQ(model.pairs().size(), UserModel::kMaxPairs);
    std::vector<std::string> after;
    for (const UserPair& p : model.pairsAfter("old"))
        after.push_back(p.word);
    EXPECT_EQ(after, (std::vector<std::string>{"a", "c"}));
}

// Five uses that take in an elision with each kind of apostrophe, a ligature, an accent, a
// repeated word and a repeated pair. The clock ends at 5.
UserModel sampleModel() {
    UserModel model;
    model.learn("L\x92", "");                  // L’
    model.learn("\x9C" "uvre", "L\x92");       // œuvre
    model.learn("d'art", "\x9C" "uvre");
    model.learn("Zo\xEB", "");                 // Zoë
    model.learn("\x9C" "uvre", "L\x92");
    return model;
}

TEST(UserModelTest, TheTextFormIsUtf8LinesAndReadsBack) {
    const UserModel model = sampleModel();
    // After the header and the clock, each line gives count, last use and word, or both words for
    // a pair. "œuvre", used at 2 and 5, gives 2 and 5. Words are in folded order, with "œ" between
    // "L" and "Z".
    EXPECT_EQ(model.serialize(), "letrano-mots 1\n"
                                 "horloge\t5\n"
                                 "mot\t1\t3\td'art\n"
                                 "mot\t1\t1\tL\xE2\x80\x99\n"
                                 "mot\t2\t5\t\xC5\x93uvre\n"
                                 "mot\t1\t4\tZo\xC3\xAB\n"
                                 "paire\t2\t5\tL\xE2\x80\x99\t\xC5\x93uvre\n"
                                 "paire\t1\t3\t\xC5\x93uvre\td'art\n");
    EXPECT_EQ(UserModel::parse(model.serialize()), model);
    EXPECT_EQ(UserModel::parse(UserModel().serialize()), UserModel());
}

TEST(UserModelTest, AnyDamageRefusesTheWholeText) {
    // With the clock at 9, the uses at 1 and 2 in the cases below are in range, and only the one
    // at 10 comes too late.
    const std::string head = "letrano-mots 1\nhorloge\t9\n";
    std::string tooManyWords = head;
    // "<=" makes one word more than the limit, each a different one, so the text is not refused
    // for a repeated word instead.
    for (std::size_t n = 0; n <= UserModel::kMaxWords; ++n)
        tooManyWords += "mot\t1\t1\t" + wordNumber(n) + "\n";
    std::string withNul = head;
    // The length is given because a plain C string would end at the NUL, and the case would then
    // only test a line cut short.
    withNul.append("mot\t1\t1\tch\0at\n", 14);
    std::string tooManyPairs = head;
    for (std::size_t n = 0; n <= UserModel::kMaxPairs; ++n)
        tooManyPairs += "paire\t1\t1\ta\t" + wordNumber(n) + "\n";
    const struct {
        const char* name;
        // A std::string, so that the NUL in the last case is kept.
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"other format", "letrano-mots 2\nhorloge\t9\n"},
        {"header with CR", "letrano-mots 1\r\nhorloge\t9\n"},
        {"no clock", "letrano-mots 1\n"},
        {"clock not a number", "letrano-mots 1\nhorloge\tneuf\n"},
        {"clock too big", "letrano-mots 1\nhorloge\t18446744073709551616\n"},
        {"cut short", head + "mot\t1\t1\tchat"},
        {"blank line", head + "\n"},
        {"unknown tag", head + "mots\t1\t1\tchat\n"},
        {"field missing", head + "mot\t1\tchat\n"},
        {"field too many", head + "mot\t1\t1\tchat\tchien\n"},
        {"count zero", head + "mot\t0\t1\tchat\n"},
        {"count signed", head + "mot\t+1\t1\tchat\n"},
        {"count negative", head + "mot\t-1\t1\tchat\n"},
        {"count with zero before", head + "mot\t01\t1\tchat\n"},
        {"count with blank", head + "mot\t 1\t1\tchat\n"},
        {"count too big", head + "mot\t4294967296\t1\tchat\n"},
        {"count hexadecimal", head + "mot\t0x1\t1\tchat\n"},
        {"use after the clock", head + "mot\t1\t10\tchat\n"},
        {"empty word", head + "mot\t1\t1\t\n"},
        {"word with a blank", head + "mot\t1\t1\tle chat\n"},
        {"word with CR", head + "mot\t1\t1\tchat\r\n"},
        {"word with a digit", head + "mot\t1\t1\tchat2\n"},
        {"word too long", head + "mot\t1\t1\t" + std::string(41, 'a') + "\n"},
        {"word in Latin-1", head + "mot\t1\t1\t\xE9t\xE9\n"},
        {"overlong UTF-8", head + "mot\t1\t1\ta\xC0\xAF\n"},
        {"no Windows-1252 byte", head + "mot\t1\t1\t\xD0\xB6\n"},
        {"same word twice", head + "mot\t1\t1\tchat\nmot\t2\t2\tchat\n"},
        {"pair word missing", head + "paire\t1\t1\tle\n"},
        {"pair word damaged", head + "paire\t1\t1\tle\tch at\n"},
        {"same pair twice", head + "paire\t1\t1\tle\tchat\npaire\t1\t2\tle\tchat\n"},
        {"too many words", tooManyWords},
        {"too many pairs", tooManyPairs},
        {"NUL", withNul},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserModel::parse(c.text), std::nullopt) << c.name;
}

TEST(UserModelTest, DamagedBytesNeverBreakTheReader) {
    const std::string good = sampleModel().serialize();
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 5000; ++round) {
        std::string text = good;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i) {
            // The place may be one past the last byte, where an insertion appends. The + 1 also
            // avoids a remainder by zero should the text become empty.
            const std::size_t at = random() % (text.size() + 1);
            switch (random() % 3) {
            case 0:
                text.insert(at, 1, static_cast<char>(random() % 256));
                break;
            case 1:
                if (at < text.size())
                    text.erase(at, 1);
                break;
            default:
                // Writing a byte at text.size() would overwrite the string's terminator, so that
                // place is left alone.
                if (at < text.size())
                    text[at] = static_cast<char>(random() % 256);
                break;
            }
        }
        // What is taken is taken whole: it writes back to what it read.
        if (const std::optional<UserModel> model = UserModel::parse(text)) {
            // Compared with the model and not with the good text: a changed digit can leave a
            // well-formed text that stands for other counts.
            EXPECT_EQ(UserModel::parse(model->serialize()), model) << text;
        }
    }
}

} // namespace
} // namespace letrano::predict
