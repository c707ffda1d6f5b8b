// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/PerfectUser.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

// What a user does after a press that landed on the entry after the one meant, beyond
// erasing a wrong character: what such a press leaves without typing anything.
namespace letrano::rate {

bool PerfectUser::settleAfterSlip(bool wrong) {
    const scan::KeyboardState& keyboard = m_driver.keyboard();
    // "parcours", after "verrou", took the caret to the start of the text: the caret
    // must be back at the end before anything is typed, and only browsing brings it.
    if (m_driver.browsing()) {
        m_driver.browseToEnd();
        press();
        return true;
    }
    // The page of signs, up for a sign not meant: its key brings the letters back.
    if (keyboard.layout == &scan::KeyLayout::frequencySigns()) {
        for (const scan::RowInfo& row : scan::rows()) {
            for (int p = row.firstKey; p <= row.lastKey; ++p) {
                if (keyboard.layout->entry(p).button == keyboard.layout->pageKeyButton()) {
                    pressKey(p);
                    return true;
                }
            }
        }
        throw std::logic_error("the page of signs has no key back to the letters");
    }
    if (wrong || (!keyboard.circumflexPending && !keyboard.diaeresisPending))
        return false;
    // An armed dead key waits for a vowel, in small letters, and types nothing until
    // then: the user types one and erases it if it is not the text's.
    if (keyboard.caseMode == scan::CaseMode::Upper)
        pressKey(m_smallLetters);
    else
        pressKey(composingKey());
    return true;
}

int PerfectUser::composingKey() const {
    const scan::KeyboardState& keyboard = m_driver.keyboard();
    const std::size_t at = m_driver.text().size();
    const std::string_view next =
        at < m_text.bytes.size()
            ? std::string_view(m_text.bytes).substr(at, unitLength(m_text.bytes, at))
            : std::string_view();
    int cheapest = 0;
    int cheapestSteps = std::numeric_limits<int>::max();
    for (const scan::RowInfo& row : scan::rows()) {
        for (int p = row.firstKey; p <= row.lastKey; ++p) {
            const std::optional<std::string_view> vowel = keyboard.circumflexPending
                                                              ? keyboard.layout->circumflex(p)
                                                              : keyboard.layout->diaeresis(p);
            if (!vowel)
                continue;
            if (*vowel == next)
                return p;
            if (const int steps = m_paths.stepsTo(p); steps < cheapestSteps) {
                cheapest = p;
                cheapestSteps = steps;
            }
        }
    }
    if (cheapest == 0)
        throw std::logic_error("no key composes with the dead key armed");
    return cheapest;
}

} // namespace letrano::rate
