/*
 * Gives an offered word the capitals that suit what was typed. The text before the word tells
 * whether a sentence starts; that answer, the letters already typed and the case mode then decide
 * between all capitals, one leading capital and the word as it stands.
 */
#include "scan/WordCase.h"

#include "notepad/Cp1252.h"

#include <algorithm>

namespace letrano::scan {

namespace {

bool isCapital(char c) { return notepad::cp1252Lower(c) != c; }

std::string upper(std::string_view word) {
    std::string out(word);
    std::transform(out.begin(), out.end(), out.begin(), notepad::cp1252Upper);
    return out;
}

} // namespace

bool startsSentence(std::string_view before) {
    const std::size_t last = before.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos)
        return true;
    // "…" is 0x85 in Windows-1252.
    return std::string_view(".!?\x85").find(before[last]) != std::string_view::npos;
}

std::string casedWord(std::string_view word, std::string_view typedLetters, bool sentenceStart,
                      CaseMode mode) {
    if (mode == CaseMode::Upper)
        return upper(word);
    // Only letters count, so "L'" has one and does not ask for all capitals.
    const auto letters = std::count_if(typedLetters.begin(), typedLetters.end(),
                                       [](char c) { return notepad::cp1252IsLetter(c); });
    // "BO" turns "bonjour" into "BONJOUR", while "B" alone gives "Bonjour".
    const bool allCapitals =
        letters >= 2 && std::none_of(typedLetters.begin(), typedLetters.end(), [](char c) {
            return notepad::cp1252Upper(c) != c;
        });
    if (allCapitals)
        return upper(word);
    std::string out(word);
    const bool firstCapital = !typedLetters.empty() && isCapital(typedLetters.front());
    // Only the first byte changes, so capitals inside the word survive.
    if (!out.empty() && (firstCapital || sentenceStart))
        out.front() = notepad::cp1252Upper(out.front());
    return out;
}

} // namespace letrano::scan
