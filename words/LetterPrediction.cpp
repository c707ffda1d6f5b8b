// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/LetterPrediction.h"

#include "predict/ModelRanking.h"
#include "predict/NextLetters.h"
#include "predict/Predictor.h"

#include <algorithm>
#include <limits>
#include <span>

namespace letrano::scan {

namespace {

// The words foreseen after a finished word whose first letters count: past these few
// the shares are too small to change the order.
constexpr std::size_t kForeseenWords = 64;

// Far enough back for the word being typed and the one before it, which are all the
// letters depend on.
constexpr std::size_t kContextBytes = 2 * predict::UserModel::kMaxWordBytes + 4;

std::string_view endOf(std::string_view text) {
    return text.substr(text.size() - std::min(text.size(), kContextBytes));
}

} // namespace

LetterPrediction::LetterPrediction(KeyboardState& keyboard, ScanOptions& options,
                                   WordPrediction& words)
    : m_keyboard(keyboard), m_options(options), m_words(words) {}

LetterPrediction::~LetterPrediction() = default;

void LetterPrediction::Lettresprobables1Click() {
    m_options.probableLetters = !m_options.probableLetters;
    // Unticked while the scan is on the strip: it goes on from the rest blank.
    if (m_keyboard.position >= kLettersSelector)
        m_keyboard.position = kRestBlank;
    m_keyboard.letters = {};
    m_offered = false;
}

bool LetterPrediction::inside() const {
    return m_keyboard.letters.entered || m_keyboard.letters.holds(m_keyboard.position);
}

void LetterPrediction::afterEvent() {
    if (!m_options.probableLetters || inside())
        return;
    const std::string_view before = m_words.context();
    if (m_offered && endOf(before) == m_offeredFor)
        return;
    m_keyboard.letters = stripFor(before);
    m_offeredFor = endOf(before);
    m_offered = true;
}

LetterStrip LetterPrediction::stripFor(std::string_view before) {
    if (const predict::CharModel* model = m_words.charModel())
        return stripOf(
            predict::modelLetters(*model, before, kModelLetterCount, &m_words.userLetters()));
    predict::Predictor& predictor = m_words.predictor();
    if (!m_next)
        m_next = std::make_unique<predict::NextLetters>(predictor.lexicon(), predictor.model());
    // The words written French puts next weigh their first letters before the word's
    // first letter, and the letters of those that go on from it after; these may be
    // anywhere among the followers.
    const std::string_view typed = predictor.typed(before);
    const std::vector<predict::NextLetters::Foreseen> nextWords = predictor.foreseen(
        before, typed.empty() ? kForeseenWords : std::numeric_limits<std::size_t>::max());
    return stripOf(
        m_next->after(typed, nextWords, kLetterCount, predictor.elisionsAllForeseen(before)));
}

LetterStrip LetterPrediction::stripOf(std::span<const predict::NextLetters::Letter> letters) const {
    if (!savesSteps(letters))
        return {};
    std::vector<std::string> small;
    for (const predict::NextLetters::Letter& letter : letters)
        small.push_back(letter.text);
    return LetterStrip(std::move(small));
}

bool LetterPrediction::savesSteps(std::span<const predict::NextLetters::Letter> letters) const {
    // While the strip shows, its selector is one step more before every key; a letter of
    // it costs the selector, then its place. It shows where, by the letters' shares, it
    // saves more than that: the steps a letter saves over its key, weighed by its share,
    // add up to more than two, since a word of the strip often comes before the letter
    // is needed (two measured best with letrano-rate, against one and three). A letter no
    // key types costs as much as the farthest key.
    const KeyLayout& keys = m_keyboard.layout == &KeyLayout::frequencySigns()
                                ? *m_keyboard.lettersPage
                                : *m_keyboard.layout;
    constexpr int kFarthest = 18;
    double saved = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const int byKeys = keys.stepsToType(letters[i].text).value_or(kFarthest) + 1;
        const int fromStrip = 2 + static_cast<int>(i);
        saved += letters[i].share * std::max(0, byKeys - fromStrip);
    }
    return saved > 2;
}

} // namespace letrano::scan
