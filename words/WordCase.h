// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/KeyboardState.h"

#include <string>
#include <string_view>

namespace letrano::scan {

// Whether a word that follows `before` begins a sentence: at the start of the text, of
// a line, or after ".", "!", "?" or "…" and the spaces behind them, also behind a mark
// that opens a quotation, a dialogue or a bracket ("« ", "- ", "("), and speech quoted
// after a colon.
bool startsSentence(std::string_view before);

// The word as a choice types it: in capitals while "verrou" holds; with a capital
// first letter at the start of a sentence or when the user began it with one; in
// capitals when the user typed its first letters so.
std::string casedWord(std::string_view word, std::string_view typedLetters, bool sentenceStart,
                      CaseMode mode);

} // namespace letrano::scan
