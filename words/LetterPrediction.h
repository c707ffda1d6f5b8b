// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/KeyboardState.h"
#include "scan/ScanOptions.h"
#include "words/WordPrediction.h"

#include "predict/NextLetters.h"

#include <cstddef>
#include <memory>
#include <span>

namespace letrano::scan {

// "Lettres probables": the strip of the letters most likely to come next in the word
// being written, found again after every change of the text while the scan is not
// inside it. The words it draws on are the predictor's, learnt as the word strip's are.
class LetterPrediction {
public:
    // How many letters the strip holds: measured with letrano-rate, see the README.
    static constexpr std::size_t kLetterCount = 6;
    // With the character model, whose shares are the probabilities of the next
    // character: 8 measured best (6 cost 0.5% more steps, 4 1.3% more).
    static constexpr std::size_t kModelLetterCount = 8;

    LetterPrediction(KeyboardState& keyboard, ScanOptions& options, WordPrediction& words);
    ~LetterPrediction();
    LetterPrediction(const LetterPrediction&) = delete;
    LetterPrediction& operator=(const LetterPrediction&) = delete;

    void Lettresprobables1Click();
    // After every event: offers the letters for the text as it now is.
    void afterEvent();
    bool inside() const;
    // The letters the strip would hold after `before`.
    LetterStrip stripFor(std::string_view before);

private:
    // The strip of these letters, or none where it would not save steps.
    LetterStrip stripOf(std::span<const predict::NextLetters::Letter> letters) const;
    // Whether a strip of these letters saves steps on average.
    bool savesSteps(std::span<const predict::NextLetters::Letter> letters) const;

    KeyboardState& m_keyboard;
    ScanOptions& m_options;
    WordPrediction& m_words;
    std::unique_ptr<predict::NextLetters> m_next;
    // The end of the text the strip was found for, to know when to look again.
    std::string m_offeredFor;
    bool m_offered = false;
};

} // namespace letrano::scan
