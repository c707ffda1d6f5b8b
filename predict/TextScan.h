// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace letrano::predict {

// Where the words are in the notepad's text (Windows-1252, CR LF).

// The end of the text the predictor looks at: a word, its elisions and the word before
// fit in it many times over, and an offer then costs the same in a long document.
std::string_view recentText(std::string_view text);

// The start of the letters and joiners at the end of text, from its first letter on:
// the word being typed with any elision before it ("qu'aujourd'h"). text.size() when the
// text ends with another sign.
std::size_t trailingRunStart(std::string_view text);

// The run of letters and joiners that ends last before `at` in the same sentence: only
// blanks and signs other than sentence ends and digits lie between (a number between two
// words makes them no pair). Empty when there is none.
std::string_view previousRun(std::string_view text, std::size_t at);

// Whether the word at `at` is the first of its sentence: only blanks and signs other than
// digits lie between it and the start of the text or a sentence end (a line break, or
// . ! ? … and a blank: "jean.dupont" is one sentence).
bool startsSentence(std::string_view text, std::size_t at);

// The text without the separator typed last: CR LF as one, nothing when the text ends
// with a letter or a joiner (there is no separator to drop).
std::string_view withoutFinalSeparator(std::string_view text);

} // namespace letrano::predict
