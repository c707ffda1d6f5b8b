// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace letrano::phrases {

// What choosing `phrase` types after `before` (both Windows-1252), as a chosen word
// is: with a capital at the start of a sentence, all in capitals while "verrou" holds
// in a text written so, with a space before it after a word and its space after it,
// none after an elision ("Qu'").
std::string phraseAsTyped(std::string_view before, std::string_view phrase, bool capitalsLocked);

// The sentence to keep as a phrase: the notepad's whole text when it is short, else
// the sentence the caret stands in; line breaks become spaces.
inline constexpr std::size_t kShortText = 120;
std::string sentenceToKeep(std::string_view text, std::size_t caret);

} // namespace letrano::phrases
