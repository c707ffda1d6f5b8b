// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/StripWords.h"

#include <algorithm>

namespace letrano::rate {

namespace {

// Typed right after a chosen word, these take the place of the space it brought.
constexpr std::string_view kTakesTheSpace = ".,)";
// A word ending so is an elision ("l'", "qu'"): it brings no space.
constexpr std::string_view kElisionEnds = "'\x92";

bool isIn(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

WordMove moveFor(std::size_t end, std::string_view word, std::string_view text) {
    WordMove move;
    move.covered = end;
    if (isIn(kElisionEnds, word.back()))
        return move;
    if (end < text.size() && text[end] == ' ' &&
        !(end + 1 < text.size() && isIn(kTakesTheSpace, text[end + 1])))
        ++move.covered;
    else if (end < text.size() && isIn(kTakesTheSpace, text[end]))
        move.spaceTaken = true;
    else
        // Also a space that the punctuation after it would take: it goes, to be typed again.
        move.eraseSpace = true;
    return move;
}

} // namespace

std::vector<WordMove> wordMoves(const scan::WordStrip& strip, std::string_view written,
                                std::string_view text, std::size_t standIns) {
    std::vector<WordMove> moves;
    // A word that would keep some of the letters typed for the character cannot write it.
    if (strip.replaced < standIns)
        return moves;
    const std::size_t replaced = strip.replaced - standIns;
    const std::size_t start = written.size() - std::min(replaced, written.size());
    for (std::size_t i = 0; i < strip.words.size(); ++i) {
        const std::string_view word = strip.words[i];
        const std::size_t end = start + word.size();
        if (word.empty() || end <= written.size() || text.substr(start, word.size()) != word)
            continue;
        WordMove move = moveFor(end, word, text);
        move.index = static_cast<int>(i);
        moves.push_back(move);
    }
    return moves;
}

} // namespace letrano::rate
