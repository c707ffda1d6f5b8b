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

// The frequencies sum to 5694; "de" has pairs counting 61000 in all, so its pair with
// "terre" (10000) stands for a frequency of 20 + 4 * 5694 * 10000 / 61000, about 3754,
// and its pair with "tête" (1000) for 200 + 373: both above "temps" (300) and "très"
// (250). With nothing typed, a follower is offered from 3.5% of the counts of its
// previous word's pairs and 40000 unseen ones: 3535 for "de", 3150 for "il", 1435 for
// "pas", whose one pair, however sure, was seen too seldom.
const char* const kLexicon = "le\t1024\n"
                             "la\t900\n"
                             "a\t800\n"
                             "de\t700\n"
                             "il\t500\n"
                             "est\t450\n"
                             "pas\t400\n"
                             "temps\t300\n"
                             "tr\xC3\xA8s\t250\n" // très
                             "t\xC3\xAAte\t200\n" // tête
                             "y\t100\n"
                             "pomme\t50\n"
                             "terre\t20\n";
const char* const kPairs = "de\tla\t50000\n"
                           "de\tterre\t10000\n"
                           "de\tt\xC3\xAAte\t1000\n"
                           "il\ty\t30000\n"
                           "il\test\t20000\n"
                           "pas\ttr\xC3\xA8s\t1000\n" // très
                           "y\ta\t50000\n";

class PredictorPairsTest : public ::testing::Test {
protected:
    PredictorPairsTest()
        : lexicon(Lexicon::parse(kLexicon)), pairs(WordPairs::parse(kPairs, lexicon)),
          predictor(lexicon, pairs), withoutPairs(lexicon) {}

    Words offered(const std::string& text, std::size_t count = 5) const {
        return predictor.offer(text, count).words;
    }
    // Types the text, learning at each separator as the notepad does.
    void write(const std::string& typed) {
        std::string text;
        for (const char c : typed) {
            text += c;
            if (!isLetter(static_cast<unsigned char>(c)) &&
                !isJoiner(static_cast<unsigned char>(c)))
                predictor.learn(text);
        }
    }

    Lexicon lexicon;
    WordPairs pairs;
    Predictor predictor;
    Predictor withoutPairs;
};

TEST_F(PredictorPairsTest, APairOfThePreviousWordRanksItsFollowerAboveMoreFrequentWords) {
    const Words afterDe{"terre", "t\xEAte", "temps", "tr\xE8s"};
    const struct {
        std::string text;
        Words words;
    } cases[] = {
        {"pomme de t", afterDe},
        {"De t", afterDe},    // the previous word at a sentence start
        {"la DE t", afterDe}, // in another case
        {"de, t", afterDe},   // a comma ends no sentence
        // "te" typed plain: "tête" matches only once its accent is dropped.
        {"de te", {"terre", "temps", "t\xEAte"}},
        {"pomme de T", afterDe},
        {"il pas t", {"tr\xE8s", "temps", "t\xEAte", "terre"}},
        // Nothing typed yet: the followers counted often enough, most counted first.
        {"pomme de ", {"la", "terre"}},
        {"il ", {"y", "est"}},
        {"il y ", {"a"}},
        {"il pas ", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(offered(c.text), c.words) << c.text;
    }
    EXPECT_EQ(offered("de t", 1), (Words{"terre"}));
    EXPECT_EQ(offered("de ", 1), (Words{"la"}));
}

TEST_F(PredictorPairsTest, WithoutAPairThatAppliesTheOrderIsTheFrequencies) {
    // No previous word, one without pairs or that the lexicon lacks, and a sentence end
    // or a number between the two words.
    const std::string texts[] = {
        "t",      "la t", "pomme t", "zorglub t", "de. t", "de! t", "de\r\nt",
        "de 3 t", "",     "le ",     "pomme ",    "de. ",  "de 3 ",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(offered(text), withoutPairs.offer(text, 5).words) << text;
    }
    EXPECT_EQ(offered("la t"), (Words{"temps", "tr\xE8s", "t\xEAte", "terre"}));
}

TEST_F(PredictorPairsTest, TheUsersOwnPairsComeFirst) {
    write("de temps de temps ");
    EXPECT_EQ(offered("pomme de t"), (Words{"temps", "terre", "t\xEAte", "tr\xE8s"}));
    EXPECT_EQ(offered("pomme de "), (Words{"temps", "la", "terre"}));
    // A word of both kinds of pair is offered once.
    write("de la ");
    EXPECT_EQ(offered("pomme de "), (Words{"temps", "la", "terre"}));
}

// With nothing typed, one follower likely enough shows the strip, and the next ones
// down to 1.5% of the counts fill it; without such a one nothing shows, however many
// followers come near. Marks aside, a word filling the strip is told as such.
TEST(PredictorFillingTest, TheLikelyFollowersFillAStripThatShows) {
    const Lexicon lexicon = Lexicon::parse("la\t900\nune\t800\nfin\t100\nvie\t90\n"
                                           "suite\t80\nmarque\t70\nfois\t60\n");
    // 3.5% of 100000 + 40000 is 4900, 1.5% is 2100.
    const WordPairs pairs = WordPairs::parse("la\tmarque\t5000\n"
                                             "la\tfin\t3000\n"
                                             "la\tvie\t2200\n"
                                             "la\tsuite\t2000\n"
                                             "la\tfois\t87800\n"
                                             // Seven of 1500: each under 3.5% of 50500.
                                             "une\tla\t1500\n"
                                             "une\tune\t1500\n"
                                             "une\tfin\t1500\n"
                                             "une\tvie\t1500\n"
                                             "une\tsuite\t1500\n"
                                             "une\tmarque\t1500\n"
                                             "une\tfois\t1500\n",
                                             lexicon);
    const Predictor predictor(lexicon, pairs);
    const struct {
        std::string text;
        std::size_t count;
        Words words;
        std::size_t fillFrom;
    } cases[] = {
        {"la ", 5, {"fois", "marque", "fin", "vie"}, 2},
        {"la ", 3, {"fois", "marque", "fin"}, 2},
        {"la ", 1, {"fois"}, Offer{}.fillFrom},
        {"une ", 5, {}, Offer{}.fillFrom},
    };
    for (const auto& c : cases) {
        const Offer offer = predictor.offer(c.text, c.count);
        EXPECT_EQ(offer.words, c.words) << c.text << c.count;
        EXPECT_EQ(offer.fillFrom, c.fillFrom) << c.text << c.count;
    }
}

} // namespace
} // namespace letrano::predict
