// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace letrano::scan {

// Whether a word that follows `before` begins a sentence: at the start of the text, of
// a line, or after ".", "!", "?" or "…" and the blank behind them (not inside a word:
// "jean.d" starts none), also behind a mark that opens a quotation, a dialogue or a
// bracket ("« ", "- ", "("), and speech quoted after a colon.
bool startsSentence(std::string_view before);

// Whether the last word of two letters or more before `before`'s end is written in
// capitals: a text being written in capitals goes on so.
bool followsCapitals(std::string_view before);

// The word as a choice types it: in capitals when the user typed its first letters so
// (two capitals at least) or when `capitalsGoOn` ("verrou" holds in a text written in
// capitals); else with a capital first letter at the start of a sentence or when the
// user began it with one. "verrou" alone asks for no capitals: it is how the single
// capital of a sentence start is typed.
std::string casedWord(std::string_view word, std::string_view typedLetters, bool sentenceStart,
                      bool capitalsGoOn);

} // namespace letrano::scan
