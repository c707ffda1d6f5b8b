// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrases/PhraseTyping.h"

#include "notepad/Cp1252.h"
#include "words/WordCase.h"

#include <algorithm>

namespace letrano::phrases {

namespace {

// Fits a chosen phrase into the text before it, and in the other direction picks out of the
// notepad a sentence worth keeping as a phrase. Both work on Windows-1252, where one byte is one
// character, \x85 is the ellipsis and \x92 the curly apostrophe. A sentence is bounded by its
// closing mark or by a line break, and what is picked comes back on one line, trimmed.
bool endsSentence(char c) { return c == '.' || c == '!' || c == '?' || c == '\x85'; }
bool breaksLine(char c) { return c == '\r' || c == '\n'; }
bool isApostrophe(char c) { return c == '\'' || c == '\x92'; }

// A run of line breaks gives one space: in "Oui\r\nmerci" the \r adds it and the \n finds it
// there. Breaks before any text add nothing.
std::string oneLine(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (!breaksLine(c))
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    const std::size_t first = out.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::string phraseAsTyped(std::string_view before, std::string_view phrase, bool capitalsLocked) {
    std::string typed(phrase);
    if (typed.empty())
        return typed;
    // A phrase never runs on into the word before it.
    const char last = before.empty() ? ' ' : before.back();
    // An empty text counts as ending in a space. After "Oui" a space is needed; after "(", an
    // opening « or "Qu'" it is not.
    const bool spaced = last != ' ' && last != '\t' && !breaksLine(last) && last != '(' &&
                        last != '\xAB' && !isApostrophe(last);
    // The tests on case see the text with that space already in it, as it will stand before the
    // phrase.
    const std::string after = std::string(before) + (spaced ? " " : "");
    if (capitalsLocked && scan::followsCapitals(after))
        std::transform(typed.begin(), typed.end(), typed.begin(), notepad::cp1252Upper);
    else if (scan::startsSentence(after))
        typed.front() = notepad::cp1252Upper(typed.front());
    // Added only after the change of case, which needs the phrase's own first letter at the front.
    if (spaced)
        typed.insert(typed.begin(), ' ');
    if (!isApostrophe(typed.back()))
        typed += ' ';
    return typed;
}

namespace {

// The sentence that ends at `end`, right after its mark.
std::string_view sentenceEndingAt(std::string_view text, std::size_t end) {
    // Starts before the mark, or the search would stop on it at once. `end` must be at least 1.
    std::size_t start = end - 1;
    while (start > 0 && !endsSentence(text[start - 1]) && !breaksLine(text[start - 1]))
        --start;
    return text.substr(start, end - start);
}

} // namespace

std::string sentenceToKeep(std::string_view text, std::size_t caret) {
    const std::string whole = oneLine(text);
    if (whole.size() <= kShortText)
        return whole;
    // A caret past the end is brought back to it, so the places read below stay within the text.
    caret = std::min(caret, text.size());
    // A caret right after a sentence's mark stands in that sentence.
    if (caret > 0 && endsSentence(text[caret - 1]))
        return oneLine(sentenceEndingAt(text, caret));
    std::size_t start = caret;
    while (start > 0 && !endsSentence(text[start - 1]) && !breaksLine(text[start - 1]))
        --start;
    std::size_t end = caret;
    while (end < text.size() && !endsSentence(text[end]) && !breaksLine(text[end]))
        ++end;
    // Takes in a whole run of marks, such as "?!".
    while (end < text.size() && endsSentence(text[end]))
        ++end;
    std::string kept = oneLine(text.substr(start, end - start));
    // Behind the last sentence, only blanks: that sentence is the one meant.
    if (kept.empty()) {
        // With the caret two spaces after "Merci.", the walk goes back to just behind the full
        // stop and "Merci." is kept. If the text before the blanks has no mark, the result stays
        // empty.
        std::size_t back = caret;
        while (back > 0 && (text[back - 1] == ' ' || breaksLine(text[back - 1])))
            --back;
        if (back > 0 && endsSentence(text[back - 1]))
            kept = oneLine(sentenceEndingAt(text, back));
    }
    return kept;
}

} // namespace letrano::phrases
