// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/Predictor.h"

#include "predict/Letters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrano::predict {
namespace {

using Words = std::vector<std::string>;

// Frequencies are powers of two where it matters: the top one, 1024, makes one recent
// use of a word worth a frequency of 4 (see Predictor.h).
const char* const kLexicon = "le\t1024\n"
                             "la\t900\n"
                             "l'\t800\n"
                             "de\t700\n"
                             "et\t600\n"
                             "\xC3\xA0\t500\n"            // à
                             "a\t450\n"
                             "mais\t400\n"
                             "qu'\t350\n"
                             "homme\t300\n"
                             "histoire\t250\n"
                             "heure\t200\n"
                             "\xC3\xA9t\xC3\xA9\t150\n"   // été
                             "c\xC5\x93ur\t100\n"         // cœur
                             "aujourd'hui\t90\n"
                             "peut-\xC3\xAAtre\t80\n"     // peut-être
                             "maison\t60\n"
                             "main\t50\n"
                             "pierre\t40\n"
                             "zoo\t10\n"
                             "z\xC3\xA8" "bre\t2\n";      // zèbre

// Gives each test a small lexicon and a predictor that has learnt nothing yet. Tests teach it
// through write() and look at the outcome through offered(), or through the predictor's own model
// when counts and pairs matter.
class PredictorTest : public ::testing::Test {
protected:
    // The predictor is built from the lexicon member, not from the parsed temporary, so the
    // lexicon has to be complete by then.
    PredictorTest() : lexicon(Lexicon::parse(kLexicon)), predictor(lexicon) {}

    // Keeps only the words; tests that care how much of the text is replaced call the predictor
    // directly.
    Words offered(const std::string& text, std::size_t count = 5) const {
        return predictor.offer(text, count).words;
    }
    // Types the text, learning at each separator as the notepad does (CR LF is one).
    void write(const std::string& typed) {
        // Each call begins an empty text, and learn() receives all of it up to the separator just
        // typed. Joiners do not trigger learning, so "l'homme " is handed over once, at the blank.
        // A last word with no separator after it is not learnt.
        std::string text;
        for (const char c : typed) {
            text += c;
            const auto byte = static_cast<unsigned char>(c);
            // Skipping the CR makes a CR LF line end teach the word once, at the LF, instead of
            // twice.
            if (!isLetter(byte) && !isJoiner(byte) && c != '\r')
                predictor.learn(text);
        }
    }

    // Members are initialised in the order they are declared, so this one must stay above the
    // predictor that is built from it.
    Lexicon lexicon;
    Predictor predictor;
};

TEST_F(PredictorTest, TheWordBeingTypedIsTheRunOfLettersAtTheEnd) {
    const struct {
        std::string text;
        std::size_t replaced;
        Words words;
    } cases[] = {
        {"", 0, {}},
        {"h", 1, {"homme", "histoire", "heure"}},
        {"un H", 1, {"homme", "histoire", "heure"}},
        {"le chat\r\nh", 1, {"homme", "histoire", "heure"}},
        {std::string(100000, 'x') + " aujourd'h", 9, {"aujourd'hui"}},
        {"3h", 1, {"homme", "histoire", "heure"}},
        {"'h", 1, {"homme", "histoire", "heure"}},
        // An elision typed whole is done: the next word starts after it.
        {"l'h", 1, {"homme", "histoire", "heure"}},
        {"L\x92h", 1, {"homme", "histoire", "heure"}},
        {"qu'aujourd'h", 9, {"aujourd'hui"}},
        {"l'", 0, {}},
        // Unless a word goes on from the whole run.
        {"aujourd'h", 9, {"aujourd'hui"}},
        {"aujourd'", 8, {"aujourd'hui"}},
        {"aujourd\x92h", 9, {"aujourd'hui"}},
        {"peut-\xEA", 6, {"peut-\xEAtre"}},
        {"peut-", 5, {"peut-\xEAtre"}},
        // Blind to case and accents, but what is typed exactly is not offered.
        {"ete", 3, {"\xE9t\xE9"}},
        {"Ete", 3, {"\xE9t\xE9"}},
        {"coe", 3, {"c\x9Cur"}},
        {"c\x9C", 2, {"c\x9Cur"}},
        {"C\x8C", 2, {"c\x9Cur"}},
        // A word spelt as typed comes before one that matches only without accents.
        {"a", 1, {"aujourd'hui", "\xE0"}},
        {"\xE0", 1, {"a", "aujourd'hui"}},
        {"mai", 3, {"mais", "maison", "main"}},
        {"mais", 4, {"maison"}},
        {"maison", 6, {}},
        {"xyz", 3, {}},
        {"x-h", 3, {}},
        // A digit or a sign ends the word: the next one is not begun.
        {"h3", 0, {}},
        {"homme.", 0, {}},
    };
    for (const auto& c : cases) {
        const Offer offer = predictor.offer(c.text, 5);
        EXPECT_EQ(offer.replaced, c.replaced) << c.text;
        EXPECT_EQ(offer.words, c.words) << c.text;
    }
}

TEST_F(PredictorTest, OffersAtMostTheCountAsked) {
    EXPECT_EQ(offered("l", 2), (Words{"le", "la"}));
    EXPECT_EQ(offered("h", 1), (Words{"homme"}));
    // A count of 0 empties the list but still reports the word being typed, 3 bytes for "mai".
    const Offer none = predictor.offer("mai", 0);
    EXPECT_EQ(none.replaced, 3u);
    EXPECT_TRUE(none.words.empty());
}

TEST_F(PredictorTest, ALearntWordOutranksAMoreFrequentOneAfterEnoughUses) {
    // zèbre (2) against zoo (10): uses worth 4, 8, then 12.
    int uses = 0;
    // front() needs a list that is not empty, which "zoo" in the lexicon ensures. The limit of 10
    // turns a ranking that does not respond to learning into a failure instead of an endless loop.
    while (offered("z").front() != "z\xE8" "bre") {
        ASSERT_LT(uses, 10) << "never outranks";
        write("z\xE8" "bre ");
        ++uses;
    }
    // After two uses "zoo" is still ahead; the third puts "zèbre" first, and "zoo" stays in the
    // list behind it.
    EXPECT_EQ(uses, 3);
    EXPECT_EQ(offered("z"), (Words{"z\xE8" "bre", "zoo"}));
}

// Neither word is in the lexicon, so learning alone decides. With one use each, and then two each,
// the one written last leads; the last "zinc" is both its third use and the latest.
TEST_F(PredictorTest, ARecentWordOutranksAnOlderOneOfTheSameCount) {
    write("zinc zig ");
    EXPECT_EQ(offered("zi"), (Words{"zig", "zinc"}));
    write("zinc ");
    write("zig ");
    EXPECT_EQ(offered("zi"), (Words{"zig", "zinc"}));
    write("zinc ");
    EXPECT_EQ(offered("zi"), (Words{"zinc", "zig"}));
}

TEST_F(PredictorTest, UsesFadeWhenTheWordIsNoLongerWritten) {
    // Ten uses long ago end below a few recent ones.
    write("zinc zinc zinc zinc zinc zinc zinc zinc zinc zinc zig zig ");
    EXPECT_EQ(offered("zi"), (Words{"zinc", "zig"}));
    // Teaching the model directly moves its clock on by 4000 uses without building a long text.
    // The empty previous word means that no pairs are recorded.
    for (int i = 0; i < 4000; ++i)
        predictor.model().learn("mot", "");
    // Time alone does not swap the two, as both have faded: ten old uses still beat two old ones.
    // It takes two fresh uses of "zig" to pass them.
    EXPECT_EQ(offered("zi"), (Words{"zinc", "zig"}));
    write("zig zig ");
    EXPECT_EQ(offered("zi"), (Words{"zig", "zinc"}));
}

TEST_F(PredictorTest, AWordSeenAfterThePreviousOneComesFirst) {
    // Four uses lift "zèbre" above "zoo" wherever it is typed. "zinc" is used once, which is worth
    // about 4 against the 10 of "zoo", so it comes last after "le" and can lead after "un" only
    // because of the pair.
    write("z\xE8" "bre z\xE8" "bre z\xE8" "bre z\xE8" "bre ");
    write("un zinc ");
    EXPECT_EQ(offered("le z"), (Words{"z\xE8" "bre", "zoo", "zinc"}));
    EXPECT_EQ(offered("un z"), (Words{"zinc", "z\xE8" "bre", "zoo"}));
    // The case of the previous word makes no difference to its followers, nor does that of the
    // letter typed.
    EXPECT_EQ(offered("Un Z"), (Words{"zinc", "z\xE8" "bre", "zoo"}));
    // Nothing typed yet: the followers only.
    EXPECT_EQ(offered("un "), (Words{"zinc"}));
    // A comma does not part the two words.
    EXPECT_EQ(offered("un, "), (Words{"zinc"}));
    EXPECT_EQ(offered("la "), Words{});
    // Among followers, the pair used more often first.
    write("un homme un homme ");
    // "homme" has now followed "un" twice and "zinc" once.
    EXPECT_EQ(offered("un "), (Words{"homme", "zinc"}));
}

TEST_F(PredictorTest, PairsStayWithinASentence) {
    // Each "un" here is cut off from the next word by a different break: a full stop, a line end,
    // a number, an exclamation mark. Pairs that lead to "un", such as the one from "zinc", are not
    // concerned.
    write("un. zinc un\r\nzig un 3 zut un ! zoom ");
    EXPECT_TRUE(predictor.model().pairsAfter("un").empty());
    write("un, zinc ");
    EXPECT_EQ(offered("un "), (Words{"zinc"}));
    // The break counts when offering as well as when learning: the pair exists by now, yet nothing
    // is offered after the full stop.
    EXPECT_EQ(offered("un. "), Words{});
}

TEST_F(PredictorTest, ElisionsAreLearntAsWordsOfTheirOwn) {
    // The run "l'homme" is learnt as two words and "qu'aujourd'hui" as two, while "aujourd'hui"
    // stays whole because the lexicon has it. The clock thus reads 1 for "de", 2 for "l'", 3 for
    // "homme", 4 for "qu'" and 5 for "aujourd'hui".
    write("de l'homme qu'aujourd'hui ");
    std::vector<UserPair> pairs(predictor.model().pairs().begin(),
                                predictor.model().pairs().end());
    // The numbers are the count and the clock at the pair's last use, which is the clock of its
    // second word: "l'" then "homme" was last used at 3.
    EXPECT_EQ(pairs, (std::vector<UserPair>{{"de", "l'", 1, 2},
                                            {"homme", "qu'", 1, 4},
                                            {"l'", "homme", 1, 3},
                                            {"qu'", "aujourd'hui", 1, 5}}));
    EXPECT_EQ(offered("de "), (Words{"l'"}));
    // After a complete elision no letters are typed yet, so the elision itself is the previous
    // word.
    EXPECT_EQ(offered("de l'"), (Words{"homme"}));
}

TEST_F(PredictorTest, WordsAreKeptAsTheLexiconSpellsThem) {
    const struct {
        const char* written;
        const char* kept;
    } cases[] = {
        {"Le ", "le"},                     // a sentence's capital
        {"Ok. Mais ", "mais"},
        {"\xC0 ", "\xE0"},                 // À
        {"L\x92", "l'"},
        {"aujourd\x92hui ", "aujourd'hui"},
        {"le Pierre ", "Pierre"},           // a capital within a sentence is meant
        {"Grenouillard ", "Grenouillard"},  // not in the lexicon
        {"Zorglub\r\n", "Zorglub"},
        {"'bon' ", "bon"},                  // quotes are no elision
    };
    // Each row needs a predictor of its own, since words() is sorted by key and back() would
    // otherwise find a word left by an earlier row. learn() is called once with the whole text and
    // takes the run at its end: "Ok. Mais " keeps "mais", not "ok", which would sort after it.
    for (const auto& c : cases) {
        Predictor fresh(lexicon);
        fresh.learn(c.written);
        ASSERT_FALSE(fresh.model().words().empty()) << c.written;
        EXPECT_EQ(fresh.model().words().back().word, c.kept) << c.written;
    }
}

TEST_F(PredictorTest, AWordTheLexiconLacksIsOfferedOnceLearnt) {
    EXPECT_TRUE(offered("gre").empty());
    write("Grenouillard ");
    EXPECT_EQ(offered("gre"), (Words{"Grenouillard"}));
    // Only the exact spelling counts as already typed. With a small "g" the word is still offered,
    // so that its capital can be put right.
    EXPECT_TRUE(offered("Grenouillard").empty());
    EXPECT_EQ(offered("grenouillard"), (Words{"Grenouillard"}));
}

TEST_F(PredictorTest, AWordOfferedTwiceIsShownOnce) {
    // "homme" now qualifies three times over, as a follower of "un", as a learnt word and as a
    // word of the lexicon. It takes one place, and the others close up behind it.
    write("un homme un homme homme homme ");
    const Words words = offered("un h");
    EXPECT_EQ(words, (Words{"homme", "histoire", "heure"}));
}

// The words that begin with the letters as typed, accents included and case aside, come
// before those that match them only once the accents are dropped.
TEST(PredictorAccentsTest, TheWordsSpeltAsTypedComeFirst) {
    const Lexicon lexicon = Lexicon::parse("est\t900\n"
                                           "\xC3\xA9t\xC3\xA9\t850\n" // été
                                           "et\t800\n"
                                           "cher\t500\n"
                                           "chercher\t400\n"
                                           "ch\xC3\xA9ri\t300\n"  // chéri
                                           "ch\xC3\xA9rie\t200\n" // chérie
                                           "ch\xC3\xA8re\t100\n"  // chère
                                           "c\xC5\x93ur\t60\n"    // cœur
                                           "\xC3\xAAtre\t40\n");  // être
    const Predictor predictor(lexicon);
    const struct {
        std::string text;
        Words words;
    } cases[] = {
        {"ch\xE8r", {"ch\xE8re", "cher", "chercher", "ch\xE9ri", "ch\xE9rie"}},
        {"Ch\xC9", {"ch\xE9ri", "ch\xE9rie", "cher", "chercher", "ch\xE8re"}},
        {"\xE9", {"\xE9t\xE9", "est", "et", "\xEAtre"}},
        {"\xC9", {"\xE9t\xE9", "est", "et", "\xEAtre"}},
        {"e", {"est", "et", "\xE9t\xE9", "\xEAtre"}},
        // With nothing spelt so, the accents are no matter.
        {"etr", {"\xEAtre"}},
        {"cheri", {"ch\xE9ri", "ch\xE9rie"}},
        // A ligature is its letters: "coe" is spelt as "cœur" begins.
        {"coe", {"c\x9Cur"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(predictor.offer(c.text, 5).words, c.words) << c.text;
}

} // namespace
} // namespace letrano::predict
