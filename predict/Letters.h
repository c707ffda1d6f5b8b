// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace letrano::predict {

// What a Windows-1252 byte is to the predictor.

// A letter of a word: ASCII letters, the accented letters, œ, æ, š, ž and ÿ in both cases.
bool isLetter(unsigned char byte);
// ' and ’, which join an elision to its word ("l'homme") or sit inside one ("aujourd'hui").
bool isApostrophe(unsigned char byte);
// The place of the first apostrophe of text, or npos.
std::size_t firstApostrophe(std::string_view text);
// A sign that belongs to a word when letters surround it: an apostrophe or "-".
bool isJoiner(unsigned char byte);
// Ends a sentence, so no pair of words spans it: . ! ? … and line breaks.
bool endsSentence(unsigned char byte);

// Letters, possibly joined by ' ’ or -, starting with a letter: what the user can type
// as one word, so the only thing worth offering or learning.
bool isWord(std::string_view word);

// The key words are matched by, blind to case and accents: "Été" and "ete" give "ete",
// "Cœur" gives "coeur", ’ gives '.
std::string foldedKey(std::string_view word);

// The word with ’ written '.
std::string straightApostrophes(std::string_view word);

// The word in small letters with ’ as ', accents kept: tells "Le" is "le" but not "lé".
std::string lowerCase(std::string_view word);

} // namespace letrano::predict
