// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordCase.h"

#include "notepad/Cp1252.h"
#include "predict/Letters.h"

#include <algorithm>

namespace letrano::scan {

namespace {

// A byte that lowering leaves unchanged, such as a digit, is no capital.
bool isCapital(char c) { return notepad::cp1252Lower(c) != c; }

std::string upper(std::string_view word) {
    std::string out(word);
    std::transform(out.begin(), out.end(), out.begin(), notepad::cp1252Upper);
    return out;
}

} // namespace

bool startsSentence(std::string_view before) {
    constexpr std::string_view kBlanks = " \t";
    // Quotation marks, dashes of a dialogue and brackets that open what follows.
    constexpr std::string_view kOpening = "\xAB\"-\x96\x97(";
    // Line ends are not among the blanks, so one stays at `end` for closesSentence to judge.
    std::size_t end = before.find_last_not_of(kBlanks);
    if (end == std::string_view::npos)
        return true;
    // Steps back over one run of opening marks. After "dit : « " `end` is on the guillemet and
    // `opening` on the blank before it; skipping blanks again then reaches the colon, which counts
    // only because a mark was passed.
    const std::size_t opening = before.find_last_not_of(kOpening, end);
    const bool opened = opening != end;
    if (opening == std::string_view::npos)
        return true;
    end = before.find_last_not_of(kBlanks, opening);
    if (end == std::string_view::npos)
        return true;
    // Speech quoted after a colon begins with a capital too.
    return predict::closesSentence(before, end) || (opened && before[end] == ':');
}

bool followsCapitals(std::string_view before) {
    // The last words are enough, and a long text of signs costs no more.
    constexpr std::size_t kLookBack = 256;
    before = before.substr(before.size() - std::min(before.size(), kLookBack));
    std::size_t end = before.size();
    while (end > 0) {
        while (end > 0 && !notepad::cp1252IsLetter(before[end - 1]))
            --end;
        std::size_t start = end;
        while (start > 0 && notepad::cp1252IsLetter(before[start - 1]))
            --start;
        const std::string_view word = before.substr(start, end - start);
        // A single letter decides nothing, since it may be just a sentence's capital: in "IL Y "
        // the Y is passed over and "IL" gives true.
        if (word.size() >= 2)
            return upper(word) == word;
        end = start;
    }
    return false;
}

std::string casedWord(std::string_view word, std::string_view typedLetters, bool sentenceStart,
                      bool capitalsGoOn) {
    if (capitalsGoOn)
        return upper(word);
    const auto letters = std::count_if(typedLetters.begin(), typedLetters.end(),
                                       [](char c) { return notepad::cp1252IsLetter(c); });
    // Only a small letter spoils the capitals, not an apostrophe or digit. "L'" has one letter and
    // falls through to the first-capital case; "L'A" has two and puts the whole word in capitals.
    const bool allCapitals =
        letters >= 2 && std::none_of(typedLetters.begin(), typedLetters.end(), [](char c) {
            return notepad::cp1252Upper(c) != c;
        });
    if (allCapitals)
        return upper(word);
    std::string out(word);
    const bool firstCapital = !typedLetters.empty() && isCapital(typedLetters.front());
    // Only the first byte is raised, so capitals the word already has stay: "Bo" typed turns
    // "bonjour" into "Bonjour".
    if (!out.empty() && (firstCapital || sentenceStart))
        out.front() = notepad::cp1252Upper(out.front());
    return out;
}

} // namespace letrano::scan
