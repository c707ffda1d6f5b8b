// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "adaptive/AdaptiveKeyboard.h"

#include "adaptive/AdaptiveLayout.h"
#include "core/Failure.h"

#include <algorithm>

namespace letrano::adaptive {

namespace {

// Farther back than the model and the user's counts look.
constexpr std::size_t kContextBytes = 16;

std::string_view endOf(std::string_view text) {
    return text.substr(text.size() - std::min(text.size(), kContextBytes));
}

} // namespace

AdaptiveKeyboard::AdaptiveKeyboard(scan::KeyboardState& keyboard, scan::ScanOptions& options,
                                   scan::WordPrediction& words)
    : m_keyboard(keyboard), m_options(options), m_words(words),
      m_layout(scan::KeyLayout::frequency()) {}

void AdaptiveKeyboard::afterEvent() {
    const scan::KeyLayout& fixed = scan::KeyLayout::frequency();
    if (!inForce()) {
        m_laidOut = false;
        if (m_keyboard.lettersPage != &m_layout)
            return;
        m_keyboard.lettersPage = &fixed;
        if (m_keyboard.layout == &m_layout)
            m_keyboard.setLayout(fixed);
        return;
    }
    // Inside a row every key keeps its place; the page of destinations hides the keys.
    const int at = m_keyboard.position;
    if ((at >= 0 && at < scan::kCommandRowBlank) || m_keyboard.destinations.up)
        return;
    const std::string_view before = m_words.context();
    if (!m_laidOut || endOf(before) != m_laidOutFor)
        layOut(before);
    m_keyboard.lettersPage = &m_layout;
    if (m_keyboard.layout == &fixed)
        m_keyboard.setLayout(m_layout);
}

void AdaptiveKeyboard::layOut(std::string_view before) {
    m_layout = layoutFor(m_model->next(before, &m_words.userLetters()));
    m_laidOutFor = endOf(before);
    m_laidOut = true;
    if (m_keyboard.layout != &m_layout)
        return;
    // The key shown pressed now carries another text: left down it could be taken for
    // the dead key at the next press, and its highlight would show what was not typed.
    if (m_keyboard.downButton >= 1 && m_keyboard.downButton <= scan::kCharacterKeyCount) {
        m_keyboard.pressButton(0);
        m_keyboard.fuchsiaKey = 0;
    }
    m_keyboard.setLayout(m_layout);
}

} // namespace letrano::adaptive
