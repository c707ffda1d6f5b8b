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
// Whether the byte at `at` closes a sentence, so that the next word starts one: a line
// break, or . ! ? … with a blank or a line break right after it. Inside a word ("jean.d",
// "exemple.fr") or before the next sign of "?!" or "..." it closes nothing.
bool closesSentence(std::string_view text, std::size_t at);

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

// The word as its accents are typed: in small letters with ’ as ' and œ, æ written out,
// accents kept ("Chère" gives "chère", "Cœur" gives "coeur").
std::string accentedKey(std::string_view word);
// Whether the accented key of `word` starts with accentedPrefix (an accented key): the
// word begins with the letters typed as they were typed, accents included.
bool beginsAsTyped(std::string_view word, std::string_view accentedPrefix);

} // namespace letrano::predict
