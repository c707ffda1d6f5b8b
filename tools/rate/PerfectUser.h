// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/rate/CountingDriver.h"
#include "tools/rate/KeyPaths.h"
#include "tools/rate/RateOptions.h"
#include "tools/rate/StripWords.h"
#include "tools/rate/TextToType.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::rate {

// A switch user who knows where every key and offered word is and never presses in
// vain. Before each move it weighs typing the next character with the keys, or with
// the strip of probable letters, against each strip word the text goes on with (and
// the repair the word then needs), by the scan steps of the move plus those of typing
// on with the keys to a common point ahead; it takes the cheapest. With an overlook
// probability it misses each offered word or letter so often, and goes on as if the
// strip did not hold it. A press that lands a step late ends the move: the next one
// sees what it did and puts it right.
class PerfectUser {
public:
    PerfectUser(CountingDriver& driver, const TextToType& text, const RateOptions& options);

    // Writes the whole text into the notepad.
    void write();

    // The characters put in without the keyboard, each once, in order of appearance.
    const std::string& untypable() const { return m_untypable; }
    // Characters the user had not planned to type, which it then erased.
    int unplannedErasures() const { return m_unplannedErasures; }
    // The scan steps walked to the keys, to the strip's words, to the probable letters.
    enum class Spent { Keys, Words, Letters };
    std::int64_t stepsSpent(Spent on) const { return m_spent[static_cast<std::size_t>(on)]; }

private:
    // Thrown by a press that landed a step late, to leave the move it belonged to.
    struct Slipped {};

    void move();
    // Puts right what a late press left that is not a wrong character (`wrong`: the
    // text is not the one being written, which the erase key puts right): the browsing
    // caret running, the page of signs up, a dead key armed. Whether it pressed.
    bool settleAfterSlip(bool wrong);
    // The key that composes with the dead key armed: the text's next character if one
    // does, else the cheapest.
    int composingKey() const;
    // Letters that are not the text's but lead the strip to offer the word that is: a
    // small letter for a capital the strip then gives (at a sentence start, or a name),
    // a plain letter for an accented one, or the letters of a ligature no key types
    // ("oe" for "œ"), one at a time, the strip looked at after each. The cheapest such
    // move from the text written up to `at`, after `standIns` of a ligature's letters.
    struct LeadIn {
        std::vector<int> keys; // the first letter's
        bool more = false;     // letters to type after it, in moves of their own
        std::string typed;     // the notepad's text once all are typed
        WordMove word;
        int keySteps = 0; // all the letters'
    };
    std::optional<LeadIn> leadIn(std::string_view written, std::size_t at,
                                 std::size_t standIns) const;
    // The keys of `letters` in the case `mode`, or nothing when a key is missing.
    std::optional<LeadIn> plainKeys(std::string_view letters, scan::CaseMode mode) const;
    // Whether a small ligature no key types is met in capitals, and bringing the small
    // letters back at once costs no more than the keys' `keySteps` from it to `end`: back
    // first, they let its letters lead to its word ("Coe" to "Cœur").
    bool smallLettersFirst(std::size_t at, std::size_t end, int keySteps) const;
    bool putInDirectly(std::size_t offset) const;
    void putIn(std::size_t offset);
    // The scan steps of choosing the word, repairing after it and typing on to `end`.
    int stepsWith(const WordMove& word, std::size_t end, scan::CaseMode mode) const;
    void choose(const WordMove& word, std::size_t end, scan::CaseMode mode);
    // Takes the mark at `at` from the strip when that costs fewer steps than the keys.
    bool takeMarkFromStrip(std::size_t at, int keySteps);
    void pressKey(int position);
    // One press of the switch; throws Slipped when it landed late.
    void press();
    // The place in the letters' strip of the character at `at`, as the case types it;
    // none when not offered or overlooked.
    std::optional<int> offeredLetter(std::size_t at, scan::CaseMode mode);
    int letterSteps(int index) const;
    void chooseLetter(int index);
    // Whether the user sees an offered item this time.
    bool sees();
    void stepTo(int position);
    // Where the comparison of two moves stops: some characters ahead of `from`.
    std::size_t horizon(std::size_t from) const;

    CountingDriver& m_driver;
    const TextToType& m_text;
    bool m_wordsOffered;
    bool m_lettersOffered;
    bool m_keysMove; // "Clavier adaptatif": the keys are laid out anew each character
    double m_overlook;
    std::mt19937 m_draws;
    KeyPaths m_paths;
    int m_smallLetters; // "maj/min"
    std::string m_untypable;
    int m_unplannedErasures = 0;
    Spent m_spending = Spent::Keys;
    std::array<std::int64_t, 3> m_spent{};
};

} // namespace letrano::rate
