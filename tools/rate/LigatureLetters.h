// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/KeyboardState.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace letrano::rate {

// The letters the word strip reads a Windows-1252 character as, when it reads it as
// several ("oe" for "œ" and "Œ", "ae" for "æ"), in capitals while the keyboard is in
// them: what a user types for a ligature no key types, for the strip to offer the word
// that writes it. Empty for any other character.
std::string ligatureLetters(char character, scan::CaseMode mode);

// The notepad holding the text up to a ligature and then some of its letters ("ma so"
// for "ma sœur"): where the ligature is and how many of its letters stand for it.
struct LettersForLigature {
    std::size_t at = 0;
    std::size_t letters = 0;

    bool operator==(const LettersForLigature&) const = default;
};

// What `written` holds in place of a ligature of `text`, typed in `mode`; nothing when
// it holds only the text's start, or anything else.
std::optional<LettersForLigature> lettersForLigature(std::string_view written,
                                                     std::string_view text, scan::CaseMode mode);

} // namespace letrano::rate
