// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rate/LigatureLetters.h"

#include "notepad/Cp1252.h"
#include "predict/Letters.h"

#include <algorithm>

namespace letrano::rate {

// Ties a ligature in the text to the letters typed in its place. ligatureLetters folds the
// character and keeps the result only when it has two letters or more; lettersForLigature finds
// where the written bytes part from the text and checks that the rest begins those letters.
std::string ligatureLetters(char character, scan::CaseMode mode) {
    std::string letters = predict::foldedKey(std::string_view(&character, 1));
    if (letters.size() < 2)
        return {};
    if (mode == scan::CaseMode::Upper)
        std::transform(letters.begin(), letters.end(), letters.begin(), notepad::cp1252Upper);
    return letters;
}

std::optional<LettersForLigature> lettersForLigature(std::string_view written,
                                                     std::string_view text, scan::CaseMode mode) {
    const auto differ = std::mismatch(written.begin(), written.end(), text.begin(), text.end());
    if (differ.first == written.end() || differ.second == text.end())
        return std::nullopt;
    const auto at = static_cast<std::size_t>(differ.first - written.begin());
    const std::string_view typed = written.substr(at);
    const std::string letters = ligatureLetters(text[at], mode);
    // "ma so" parts from "ma sœur" at 4, leaving "o", which begins "oe": the result is {4, 1}. A
    // character without such letters fails the size test.
    if (typed.size() > letters.size() || !std::string_view(letters).starts_with(typed))
        return std::nullopt;
    return LettersForLigature{at, typed.size()};
}

} // namespace letrano::rate
