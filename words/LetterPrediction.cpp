// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/LetterPrediction.h"

#include "predict/NextLetters.h"
#include "predict/Predictor.h"

#include <algorithm>
#include <span>

namespace letrano::scan {

namespace {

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
    predict::Predictor& predictor = m_words.predictor();
    if (!m_next)
        m_next = std::make_unique<predict::NextLetters>(predictor.lexicon(), predictor.model());
    // The offer says how much of the end is the word being typed, and, before its first
    // letter, which words are foreseen next.
    const predict::Offer offer = predictor.offer(before, kLetterCount);
    const std::string_view typed = before.substr(before.size() - std::min(offer.replaced, before.size()));
    const std::span<const std::string> nextWords =
        typed.empty() ? std::span<const std::string>(offer.words) : std::span<const std::string>();
    return LetterStrip(m_next->after(typed, nextWords, kLetterCount));
}

} // namespace letrano::scan
