// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/Predictor.h"

#include "predict/Letters.h"
#include "predict/Ranking.h"
#include "predict/TextScan.h"
#include "predict/Vocabulary.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

namespace letrano::predict {

namespace {

// Finds the word being typed and the one before it, then fills an offer from two sources in a
// fixed order: words that followed the previous one in the user's pairs, then the best scored
// words of the lexicon and the user model. The second step fills only the places left and skips
// words already offered, so it must run after the first. Learning splits the text with the same
// helpers and is what feeds the model that later offers read. Offers themselves change nothing in
// the predictor.
struct Candidate {
    // A view: the string it points to must outlive the candidate.
    std::string_view word;
    double score = 0;
    // Lexicon rank; words only this user wrote come after every lexicon word on a tie.
    std::size_t rank = std::numeric_limits<std::size_t>::max();
};

// Scores are swapped between the two sides so that the higher comes first, while rank and bytes go
// upwards. With scores 5 and 3, the comparison is 3 < 5, so the first wins.
bool ranksBefore(const Candidate& a, const Candidate& b) {
    return std::tie(b.score, a.rank, a.word) < std::tie(a.score, b.rank, b.word);
}

// Keeps the best `wanted` candidates offered to it in a heap whose top is the weakest.
void keepBest(std::vector<Candidate>& best, const Candidate& candidate, std::size_t wanted) {
    if (best.size() < wanted) {
        best.push_back(candidate);
        std::push_heap(best.begin(), best.end(), ranksBefore);
    } else if (ranksBefore(candidate, best.front())) {
        std::pop_heap(best.begin(), best.end(), ranksBefore);
        best.back() = candidate;
        std::push_heap(best.begin(), best.end(), ranksBefore);
    }
}

// Adds each word of `more` to the candidates, a word already there taking the better
// of its two scores.
void merge(std::vector<Candidate>& candidates, const std::vector<Candidate>& more) {
    for (const Candidate& word : more) {
        const auto same = std::find_if(candidates.begin(), candidates.end(),
                                       [&](const Candidate& c) { return c.word == word.word; });
        if (same == candidates.end())
            candidates.push_back(word);
        else
            same->score = std::max(same->score, word.score);
    }
}

// With nothing typed yet, the words written French holds after the previous one are
// offered when each is at least this share of that word's followers, counted as if
// kUnseenFollowers more followers, none of them it, had been seen besides (a count of
// the pairs file, per 100,000,000 words: about 40 pairs seen once in the text they
// were counted in). A word seen a few times had few followers counted, each of which
// would take a large share on little evidence. Measured with letrano-rate: the
// strip's step before the next key then costs less than the words save; a lower
// share, or no unseen followers, costs more. Once the strip shows, followers down to
// kLeastShareFilling take its free places, behind the marks after a chosen word: on
// the rate texts they save 0.2% of the steps of a user who never misses a word and
// cost 0.1% to one who misses a word in three (2.5% saves less); before the marks,
// they cost 3%.
constexpr double kLeastShareUntyped = 0.035;
constexpr double kLeastShareFilling = 0.015;
constexpr double kUnseenFollowers = 40000;

const WordPairs& noPairs() {
    static const WordPairs none;
    return none;
}

// The last word of a run, spelt as learnt.
std::string lastWordOf(const Vocabulary& vocabulary, std::string_view text, std::string_view run) {
    // An empty run may not point into the text, so it is turned away before the pointer
    // subtraction.
    if (run.empty())
        return {};
    // Valid only because run is a view into text; a copy would give a meaningless offset.
    const auto at = static_cast<std::size_t>(run.data() - text.data());
    const std::vector<std::string> words = vocabulary.wordsOf(run, startsSentence(text, at));
    return words.empty() ? std::string() : words.back();
}

} // namespace

Predictor::Predictor(const Lexicon& lexicon) : Predictor(lexicon, noPairs()) {}

Predictor::Predictor(const Lexicon& lexicon, const WordPairs& pairs)
    : m_lexicon(lexicon), m_pairs(pairs) {}

Predictor::Typing Predictor::typingAt(std::string_view beforeCaret) const {
    const std::string_view text = recentText(beforeCaret);
    const Vocabulary vocabulary(m_lexicon, m_model);
    const std::size_t runStart = trailingRunStart(text);
    const std::string_view run = text.substr(runStart);

    // The longest end of the run that a known word goes on from: the whole run, else
    // what follows each apostrophe in turn. Failing that, what follows the last one is
    // a new word (possibly not begun yet).
    std::size_t start = 0;
    // For "l'h", if no known word goes on from the whole, from moves to 2 and "h" is tried. For
    // "l'" it moves to 2, the end of the run, and the loop stops with nothing typed yet.
    for (std::size_t from = 0; from < run.size();) {
        const std::string_view end = run.substr(from);
        const bool elision = isApostrophe(static_cast<unsigned char>(end.back()));
        if (vocabulary.continues(foldedKey(end), elision)) {
            start = from;
            break;
        }
        const std::size_t apostrophe = firstApostrophe(end);
        if (apostrophe == std::string_view::npos)
            break;
        from += apostrophe + 1;
        // Moved along with from, so that if no piece matches, the part after the last apostrophe
        // is the word being typed.
        start = from;
    }

    Typing typing{run.substr(start), {}};
    // After a split, the previous word is in this same run: for "l'h" it is sought in "l'", not in
    // the run before.
    if (start > 0)
        typing.previous = lastWordOf(vocabulary, text, run.substr(0, start));
    else
        typing.previous = lastWordOf(vocabulary, text, previousRun(text, runStart));
    return typing;
}

std::string_view Predictor::typed(std::string_view beforeCaret) const {
    return typingAt(beforeCaret).current;
}

Offer Predictor::offer(std::string_view beforeCaret, std::size_t count) const {
    const Typing typing = typingAt(beforeCaret);
    Offer offer;
    offer.replaced = typing.current.size();
    if (typing.current.empty()) {
        addFollowers(offer, typing, count, {});
        addWrittenFollowers(offer, typing, count);
        return offer;
    }
    // The words spelt as typed, accents included, come before those that match only once
    // the accents are dropped: "Chèr" is "Chère" rather than "Chercher".
    const std::string asTyped = accentedKey(typing.current);
    for (const bool exact : {true, false}) {
        const Spelt spelt{asTyped, exact};
        addFollowers(offer, typing, count, spelt);
        addBestScored(offer, typing, count, spelt);
    }
    return offer;
}

std::optional<std::size_t> Predictor::previousRank(const Typing& typing) const {
    if (typing.previous.empty() || m_pairs.size() == 0)
        return std::nullopt;
    if (const std::optional<std::size_t> rank = m_lexicon.find(typing.previous))
        return rank;
    return m_lexicon.findIgnoringCase(typing.previous);
}

std::vector<NextLetters::Foreseen> Predictor::foreseen(std::string_view beforeCaret,
                                                       std::size_t count) const {
    std::vector<NextLetters::Foreseen> words;
    const std::optional<std::size_t> previous = previousRank(typingAt(beforeCaret));
    if (!previous)
        return words;
    const double seen = static_cast<double>(m_pairs.totalAfter(*previous)) + kUnseenFollowers;
    for (const WordPairs::Follower& follower : m_pairs.after(*previous)) {
        if (words.size() >= count)
            break;
        words.push_back({m_lexicon.word(follower.rank), static_cast<double>(follower.count) / seen});
    }
    return words;
}

bool Predictor::elisionsAllForeseen(std::string_view beforeCaret) const {
    const std::optional<std::size_t> previous = previousRank(typingAt(beforeCaret));
    return previous && static_cast<double>(m_pairs.totalAfter(*previous)) >= kUnseenFollowers;
}

void Predictor::addWrittenFollowers(Offer& offer, const Typing& typing, std::size_t count) const {
    const std::optional<std::size_t> previous = previousRank(typing);
    if (!previous)
        return;
    const double seen = static_cast<double>(m_pairs.totalAfter(*previous)) + kUnseenFollowers;
    for (const WordPairs::Follower& follower : m_pairs.after(*previous)) {
        const double share = static_cast<double>(follower.count) / seen;
        if (offer.words.size() >= count || share < kLeastShareFilling)
            return;
        // Only a strip that shows anyway takes the less likely ones.
        if (share < kLeastShareUntyped) {
            if (offer.words.empty())
                return;
            offer.fillFrom = std::min(offer.fillFrom, offer.words.size());
        }
        const std::string_view word = m_lexicon.word(follower.rank);
        if (std::find(offer.words.begin(), offer.words.end(), word) == offer.words.end())
            offer.words.emplace_back(word);
    }
}

void Predictor::addFollowers(Offer& offer, const Typing& typing, std::size_t count,
                             const Spelt& spelt) const {
    if (typing.previous.empty() || offer.words.size() >= count)
        return;
    const std::string key = foldedKey(typing.current);
    std::vector<const UserPair*> followers;
    for (const UserPair& pair : m_model.pairsAfter(typing.previous)) {
        if (pair.word != typing.current && foldedKey(pair.word).starts_with(key) &&
            spelt(pair.word) &&
            std::find(offer.words.begin(), offer.words.end(), pair.word) == offer.words.end())
            followers.push_back(&pair);
    }
    std::sort(followers.begin(), followers.end(), [](const UserPair* a, const UserPair* b) {
        const double standingA = UserModel::standing(a->count, a->lastUse);
        const double standingB = UserModel::standing(b->count, b->lastUse);
        return standingA > standingB || (standingA == standingB && a->word < b->word);
    });
    for (const UserPair* pair : followers) {
        if (offer.words.size() >= count)
            return;
        offer.words.push_back(pair->word);
    }
}

void Predictor::addBestScored(Offer& offer, const Typing& typing, std::size_t count,
                              const Spelt& spelt) const {
    if (offer.words.size() >= count)
        return;
    const std::size_t wanted = count - offer.words.size();
    const std::string key = foldedKey(typing.current);
    const auto worthOffering = [&](std::string_view word) {
        return word != typing.current && spelt(word) &&
               std::find(offer.words.begin(), offer.words.end(), word) == offer.words.end();
    };

    // Each list's best `wanted` are enough: a word's score is the better of its two.
    std::vector<Candidate> candidates;
    std::size_t fromLexicon = 0;
    const Lexicon::KeyRange range = m_lexicon.rangeOf(key);
    m_lexicon.visitBestFirst(range, [&](std::size_t rank) {
        const std::string_view word = m_lexicon.word(rank);
        if (worthOffering(word)) {
            candidates.push_back({word, lexiconScore(m_lexicon.frequency(rank)), rank});
            ++fromLexicon;
        }
        return fromLexicon < wanted;
    });

    // The best of the words written French holds after the previous one, by their
    // frequency and their pair's: a word's score there is at least its lexicon score.
    if (const std::optional<std::size_t> previous = previousRank(typing)) {
        std::vector<Candidate> followers;
        const PairScore pairScore(m_lexicon.totalFrequency(), m_pairs.totalAfter(*previous));
        for (const WordPairs::Follower& follower : m_pairs.after(*previous)) {
            if (!m_lexicon.holds(range, follower.rank))
                continue;
            const std::string_view word = m_lexicon.word(follower.rank);
            if (worthOffering(word))
                keepBest(followers,
                         {word, pairScore(m_lexicon.frequency(follower.rank), follower.count),
                          follower.rank},
                         wanted);
        }
        merge(candidates, followers);
    }

    std::vector<Candidate> learnt;
    const UserScore userScore(m_model.clock(), m_lexicon.topFrequency());
    for (const UserWord& entry : m_model.wordsWithKeyPrefix(key)) {
        if (worthOffering(entry.word))
            keepBest(learnt, {entry.word, userScore(entry)}, wanted);
    }
    merge(candidates, learnt);
    std::sort(candidates.begin(), candidates.end(), ranksBefore);
    for (std::size_t i = 0; i < candidates.size() && i < wanted; ++i)
        offer.words.emplace_back(candidates[i].word);
}

void Predictor::learn(std::string_view beforeCaret) {
    // The separator is taken off first, so that the finished word is the run at the end of the
    // text.
    const std::string_view text = withoutFinalSeparator(recentText(beforeCaret));
    const std::size_t runStart = trailingRunStart(text);
    const Vocabulary vocabulary(m_lexicon, m_model);
    // The words and the previous one are worked out before the loop starts changing the model.
    const std::vector<std::string> words =
        vocabulary.wordsOf(text.substr(runStart), startsSentence(text, runStart));
    std::string previous = lastWordOf(vocabulary, text, previousRun(text, runStart));
    for (const std::string& word : words) {
        m_model.learn(word, previous);
        // Chains the words of one run: if it gives "l'" and "homme", the second is learnt as
        // following the first.
        previous = word;
    }
}

} // namespace letrano::predict
