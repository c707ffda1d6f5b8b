// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/CharModel.h"
#include "scan/KeyLayout.h"
#include "scan/KeyboardState.h"
#include "scan/ScanOptions.h"
#include "words/WordPrediction.h"

#include <optional>
#include <string>
#include <utility>

namespace letrano::adaptive {

// "Clavier adaptatif": while "Clavier par fréquence" is ticked too and the character
// model is there, the letters' keys are laid out anew for each next character, the
// likeliest where the scan reaches first. The page of signs and the command row stay.
class AdaptiveKeyboard {
public:
    AdaptiveKeyboard(scan::KeyboardState& keyboard, scan::ScanOptions& options,
                     scan::WordPrediction& words);
    AdaptiveKeyboard(const AdaptiveKeyboard&) = delete;
    AdaptiveKeyboard& operator=(const AdaptiveKeyboard&) = delete;

    void Clavieradaptatif1Click() { m_options.adaptiveKeyboard = !m_options.adaptiveKeyboard; }
    // The model the keys are laid out by, which outlives this; none: the keys stay.
    void useCharModel(const predict::CharModel* model) { m_model = model; }
    bool hasModel() const { return m_model != nullptr; }
    // After every event: the keys for the text before the caret as it now is, unless
    // the scan is inside a row of keys, where every key keeps its place until it leaves.
    void afterEvent();

private:
    bool ticked() const { return m_options.adaptiveKeyboard && m_options.frequencyKeyboard; }
    bool inForce() const { return ticked() && m_model != nullptr; }
    void layOut(std::string_view before);

    scan::KeyboardState& m_keyboard;
    scan::ScanOptions& m_options;
    scan::WordPrediction& m_words;
    const predict::CharModel* m_model = nullptr;
    scan::KeyLayout m_layout;
    // The end of the text the keys were laid out for, as far back as the model looks.
    std::string m_laidOutFor;
    bool m_laidOut = false;
};

} // namespace letrano::adaptive
