// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/NextLetters.h"

#include "predict/Letters.h"
#include "predict/Ranking.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace letrano::predict {

namespace {

std::size_t foldedLength(char byte) { return foldedKey(std::string_view(&byte, 1)).size(); }

// The letter of `word` that follows the first `typedKeyLength` bytes of its key, in
// small letters; 0 when the word ends there. Where the typed letters stop inside a
// ligature ("so" of "sœur"), the letter is the ligature's next one written out ("e"),
// which is what the user types next to reach the word.
unsigned char letterAfter(std::string_view word, std::string_view key,
                          std::size_t typedKeyLength) {
    if (key.size() <= typedKeyLength)
        return 0;
    std::size_t folded = 0;
    for (const char byte : word) {
        if (folded == typedKeyLength) {
            const std::string small = straightApostrophes(lowerCase(std::string_view(&byte, 1)));
            return static_cast<unsigned char>(small[0]);
        }
        folded += foldedLength(byte);
        if (folded > typedKeyLength)
            break;
    }
    return static_cast<unsigned char>(key[typedKeyLength]);
}

} // namespace

NextLetters::NextLetters(const Lexicon& lexicon, const UserModel& model)
    : m_lexicon(lexicon), m_model(model) {}

bool NextLetters::Admitted::operator()(std::string_view word) const {
    return !elisionsAllForeseen || !isApostrophe(static_cast<unsigned char>(word.back())) ||
           std::find(foreseenElisions.begin(), foreseenElisions.end(), word) !=
               foreseenElisions.end();
}

void NextLetters::addLexiconWords(std::string_view key, std::string_view asTyped,
                                  const Admitted& admitted, Weights& exact, Weights& others) const {
    const Lexicon::KeyRange range = m_lexicon.rangeOf(key);
    m_lexicon.visitBestFirst(range, [&](std::size_t rank) {
        const std::string_view word = m_lexicon.word(rank);
        if (!admitted(word))
            return true;
        Weights& weights = beginsAsTyped(word, asTyped) ? exact : others;
        weights[letterAfter(word, foldedKey(word), key.size())] += m_lexicon.frequency(rank);
        return true;
    });
}

void NextLetters::addUserWords(std::string_view key, std::string_view asTyped,
                               const Admitted& admitted, Weights& exact, Weights& others) const {
    const UserScore score(m_model.clock(), m_lexicon.topFrequency());
    for (const UserWord& word : m_model.wordsWithKeyPrefix(key)) {
        if (!admitted(word.word))
            continue;
        Weights& weights = beginsAsTyped(word.word, asTyped) ? exact : others;
        weights[letterAfter(word.word, word.key, key.size())] += std::exp2(score(word));
    }
}

void NextLetters::addForeseenWords(std::string_view key, std::string_view asTyped,
                                   std::span<const Foreseen> nextWords, Weights& exact,
                                   Weights& others) const {
    // As the offers weigh a pair: its share of the lexicon's total frequency, kPairWeight
    // times, on top of the word's own frequency.
    const double perShare = kPairWeight * static_cast<double>(m_lexicon.totalFrequency());
    for (const Foreseen& word : nextWords) {
        const std::string wordKey = foldedKey(word.word);
        if (!wordKey.starts_with(key))
            continue;
        Weights& weights = beginsAsTyped(word.word, asTyped) ? exact : others;
        weights[letterAfter(word.word, wordKey, key.size())] += perShare * word.share;
    }
}

std::vector<NextLetters::Letter> NextLetters::after(std::string_view typed,
                                                    std::span<const Foreseen> nextWords,
                                                    std::size_t count,
                                                    bool elisionsAllForeseen) const {
    const std::string key = foldedKey(typed);
    const std::string asTyped = accentedKey(typed);
    // Inside a word only: the first letters are the same before every word.
    Admitted admitted{elisionsAllForeseen && !key.empty(), {}};
    for (const Foreseen& word : nextWords) {
        if (isApostrophe(static_cast<unsigned char>(word.word.back())))
            admitted.foreseenElisions.push_back(word.word);
    }
    // The words spelt as typed, accents included, give the letters; those that match
    // only once the accents are dropped fill the places left, at no share.
    Weights weights{};
    Weights others{};
    if (key.empty()) {
        if (!m_firstLetters) {
            m_firstLetters.emplace();
            m_firstLetters->fill(0);
            addLexiconWords(key, asTyped, admitted, *m_firstLetters, others);
        }
        weights = *m_firstLetters;
    } else {
        addLexiconWords(key, asTyped, admitted, weights, others);
    }
    addUserWords(key, asTyped, admitted, weights, others);
    if (!key.empty())
        addForeseenWords(key, asTyped, nextWords, weights, others);
    double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (total <= 0) {
        std::swap(weights, others);
        total = std::accumulate(weights.begin(), weights.end(), 0.0);
    }
    if (key.empty() && total > 0) {
        // The words foreseen take their share; all words share what is left.
        double foreseen = 0;
        for (const Foreseen& word : nextWords)
            foreseen += word.share;
        const double rest = std::max(0.0, 1 - foreseen);
        for (double& weight : weights)
            weight *= rest / total;
        for (const Foreseen& word : nextWords)
            weights[letterAfter(word.word, foldedKey(word.word), 0)] += word.share;
        total = std::accumulate(weights.begin(), weights.end(), 0.0);
    }

    std::vector<Letter> letters;
    // "'" and "-" only inside a word, where they join its parts; the space where the
    // word may end.
    const auto add = [&](unsigned char letter) {
        const std::string text = letter == 0 ? std::string(" ") : std::string(1, static_cast<char>(letter));
        const bool inside = !key.empty();
        if (letters.size() < count && (isLetter(letter) || (inside && (isJoiner(letter) || letter == 0))) &&
            std::none_of(letters.begin(), letters.end(),
                         [&](const Letter& offered) { return offered.text == text; }))
            letters.push_back({text, total > 0 ? weights[letter] / total : 0});
    };
    for (const Weights* by : {&weights, &others}) {
        std::array<unsigned char, 256> order{};
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](unsigned char a, unsigned char b) { return (*by)[a] > (*by)[b]; });
        for (const unsigned char letter : order) {
            if ((*by)[letter] <= 0)
                break;
            add(letter);
        }
    }
    return letters;
}

} // namespace letrano::predict
