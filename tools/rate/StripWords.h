// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/WordStrip.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace letrano::rate {

// A word of the strip that the text goes on with, and what choosing it leaves to do.
struct WordMove {
    int index = 0;            // its place in the strip
    std::size_t covered = 0;  // the text's bytes written once it is chosen
    bool eraseSpace = false;  // the space it brings is not the text's: it must go
    bool spaceTaken = false;  // the "." "," or ")" typed next takes the place of its space

    bool operator==(const WordMove&) const = default;
};

// The strip's words that write the text on from `written` (which the text starts with),
// as a choice types them: in place of the letters typed of the word, then a space unless
// the word is an elision. When the notepad holds besides `standIns` letters typed for
// the text's next character ("oe" for "œ"), a word must replace them too and write it.
std::vector<WordMove> wordMoves(const scan::WordStrip& strip, std::string_view written,
                                std::string_view text, std::size_t standIns = 0);

} // namespace letrano::rate
