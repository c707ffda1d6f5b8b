// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/Letters.h"
#include "predict/Lexicon.h"
#include "predict/NextLetters.h"
#include "predict/UserModel.h"
#include "predict/WordPairs.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::predict {

struct Offer {
    std::size_t replaced = 0;       // bytes at the end of the text that the word replaces
    std::vector<std::string> words; // best first, at most `count`, no duplicates
    // The place from which the words only fill the strip's free places: each is less
    // likely than what else the strip may hold there ("." and "," after a chosen word).
    std::size_t fillFrom = std::numeric_limits<std::size_t>::max();
};

// Offers the words that may finish the one being typed, and learns from the words the
// user finishes. Texts are the notepad's: Windows-1252 bytes, CR LF line breaks.
//
// The word being typed is the run of letters at the end of the text, with ' ’ and -
// inside it ("aujourd'h", "peut-ê"). An elision typed whole is finished ("l'h" completes
// "h"), unless a known word goes on from the whole run ("aujourd'h"). Words match by
// their folded keys, blind to case and accents; the word exactly as typed is not offered.
// The words that begin with the letters as typed, accents included (case aside), come
// first, each part ranked as below: "é" offers "été" before "est".
//
// Ranking, in powers of two of a frequency:
// - a lexicon word scores log2(frequency), and after a previous word of the lexicon in
//   the same sentence log2(frequency + 4 * total frequency * share), share being its
//   part of the counts of the words that written French holds after that one (0 for a
//   word it never saw there): the pair decides between words of one prefix, and where
//   no pair applies the order is the frequencies';
// - a word this user wrote scores log2(top lexicon frequency) - 8 + log2(count)
//   - age / 2000, age counting the words learnt since its last use: one recent use ranks
//   it like the lexicon's 256th word, each doubling of its count doubles its worth and
//   each 2000 further words learnt halve it;
// - a word in both takes the better of the two scores: within a factor of two of a
//   mixture of the two models, and it lets the best few of each list make the best few
//   overall, so a call looks at few words;
// - the words that followed the previous word in this user's pairs (same sentence) come
//   first, by the pair's own log2(count) - age / 2000;
// - equal scores go by lexicon rank, then by bytes.
// With nothing typed yet only pairs are offered: this user's, then those of written
// French that make at least 3.5% of the counts of the previous word's pairs and of
// 40,000 more (per 100,000,000 words) standing for followers never counted, most
// counted first. The most frequent words, or rarer pairs, would be right too seldom to
// pay for the scan step that a strip of words costs before each key. Where the strip
// shows, the followers down to 1.5% fill its free places (after an article, whose
// followers are many, one word alone passes 3.5%).
class Predictor {
public:
    // Without pairs of written French: the lexicon's frequencies and this user's words.
    explicit Predictor(const Lexicon& lexicon);
    // pairs counts the lexicon's words, and outlives the predictor.
    Predictor(const Lexicon& lexicon, const WordPairs& pairs);

    // What to offer after `beforeCaret` (the notepad's text before the caret).
    Offer offer(std::string_view beforeCaret, std::size_t count) const;
    // The word being typed at the end of `beforeCaret`, which an offer replaces (empty
    // before its first letter): the offer's `replaced` bytes, without finding words.
    std::string_view typed(std::string_view beforeCaret) const;
    // The words written French puts after the previous word of `beforeCaret`, at most
    // `count`, most seen first, each with its share of the words seen there (a previous
    // word seldom seen gives small shares); none without a previous word.
    std::vector<NextLetters::Foreseen> foreseen(std::string_view beforeCaret,
                                                std::size_t count) const;
    // Whether the previous word of `beforeCaret` was counted often enough in written
    // French (its followers at least as many as the unseen ones allowed for) that an
    // elision ("c'", "l'") missing from its followers never comes after it: an elision
    // has its few grammatical places ("un c'" is none), which such counts all hold.
    bool elisionsAllForeseen(std::string_view beforeCaret) const;
    // Called when the user has finished a word: `beforeCaret` ends with a word and the
    // one separator typed after it (" ", ".", ",", CR LF, ...). Learns the word and the
    // pair (previous word, word) when both are in the same sentence.
    void learn(std::string_view beforeCaret);

    UserModel& model() { return m_model; }
    const UserModel& model() const { return m_model; }
    const Lexicon& lexicon() const { return m_lexicon; }

private:
    // The word being typed and the word before it, spelt as learnt (empty when none).
    struct Typing {
        std::string_view current;
        std::string previous;
    };

    // Which words a pass of the offer takes: with `exact`, those that begin with the
    // letters as typed, accents included (asTyped, an accented key); else the others.
    // The default takes every word.
    struct Spelt {
        std::string_view asTyped;
        bool exact = true;
        bool operator()(std::string_view word) const {
            return beginsAsTyped(word, asTyped) == exact;
        }
    };

    Typing typingAt(std::string_view beforeCaret) const;
    void addFollowers(Offer& offer, const Typing& typing, std::size_t count,
                      const Spelt& spelt) const;
    void addWrittenFollowers(Offer& offer, const Typing& typing, std::size_t count) const;
    // The lexicon's rank of the previous word, spelt so or else in another case.
    std::optional<std::size_t> previousRank(const Typing& typing) const;
    void addBestScored(Offer& offer, const Typing& typing, std::size_t count,
                       const Spelt& spelt) const;

    const Lexicon& m_lexicon;
    const WordPairs& m_pairs;
    UserModel m_model;
};

} // namespace letrano::predict
