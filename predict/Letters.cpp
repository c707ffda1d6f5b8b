// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/Letters.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace letrano::predict {

namespace {

// Classifies Windows-1252 bytes and derives the forms in which words are compared. One table,
// filled at compile time, gives each byte's letter flag, small form and folded letters; a second,
// of small forms, is worked out from it, and the key functions are lookups in the two. foldedKey
// drops case and accents, accentedKey drops case and writes œ and æ out, and lowerCase changes
// bytes one for one. An empty folded form or a zero small form leaves the byte as it is, which is
// what signs and digits rely on.
struct ByteInfo {
    bool letter = false;
    // Small letter with the same accent; 0 when the byte is its own.
    unsigned char lower = 0;
    // The byte's letters once case and accents are dropped; empty when the byte is kept.
    std::string_view folded;
};

// Every byte's class, small form and folded form, in one place.
constexpr std::array<ByteInfo, 256> makeTable() {
    std::array<ByteInfo, 256> table{};
    const auto letters = [&](unsigned char first, unsigned char last, std::string_view folded,
                             int shift) {
        // The counter is an int because a range may end at 0xFF, which an unsigned char could
        // never go past.
        for (int b = first; b <= last; ++b) {
            auto& info = table[static_cast<std::size_t>(b)];
            info.letter = true;
            info.folded = folded;
            if (shift != 0)
                info.lower = static_cast<unsigned char>(b + shift);
        }
    };
    // The folded views point into string literals, which last as long as the program, so they stay
    // valid once this function has returned.
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        const auto capital = static_cast<unsigned char>('A' + i);
        const auto small = static_cast<unsigned char>('a' + i);
        letters(capital, capital, kAlphabet.substr(i, 1), 0x20);
        // Plain small letters already are their own folded form, so both fields keep their
        // defaults.
        letters(small, small, {}, 0);
    }
    // Capitals 0xC0-0xDE have their small letter 0x20 higher.
    letters(0xC0, 0xC5, "a", 0x20);
    letters(0xC6, 0xC6, "ae", 0x20);
    letters(0xC7, 0xC7, "c", 0x20);
    letters(0xC8, 0xCB, "e", 0x20);
    letters(0xCC, 0xCF, "i", 0x20);
    letters(0xD0, 0xD0, "d", 0x20);
    letters(0xD1, 0xD1, "n", 0x20);
    letters(0xD2, 0xD6, "o", 0x20);
    // 0xD7 and 0xF7, the signs × and ÷, lie between the accented letters and are left out of the
    // ranges, so they are no letters.
    letters(0xD8, 0xD8, "o", 0x20);
    letters(0xD9, 0xDC, "u", 0x20);
    letters(0xDD, 0xDD, "y", 0x20);
    letters(0xDE, 0xDE, "th", 0x20);
    // ß has no capital in Windows-1252, hence no shift, and it folds to two letters.
    letters(0xDF, 0xDF, "ss", 0);
    letters(0xE0, 0xE5, "a", 0);
    letters(0xE6, 0xE6, "ae", 0);
    letters(0xE7, 0xE7, "c", 0);
    letters(0xE8, 0xEB, "e", 0);
    letters(0xEC, 0xEF, "i", 0);
    letters(0xF0, 0xF0, "d", 0);
    letters(0xF1, 0xF1, "n", 0);
    letters(0xF2, 0xF6, "o", 0);
    letters(0xF8, 0xF8, "o", 0);
    letters(0xF9, 0xFC, "u", 0);
    letters(0xFD, 0xFD, "y", 0);
    letters(0xFE, 0xFE, "th", 0);
    letters(0xFF, 0xFF, "y", 0);
    // The letters among 0x80-0x9F: Š, Œ, Ž and their small forms, Ÿ.
    letters(0x8A, 0x8A, "s", 0x10);
    letters(0x8C, 0x8C, "oe", 0x10);
    letters(0x8E, 0x8E, "z", 0x10);
    letters(0x9A, 0x9A, "s", 0);
    letters(0x9C, 0x9C, "oe", 0);
    letters(0x9E, 0x9E, "z", 0);
    // The small ÿ is at 0xFF, far from its capital: 0x9F + 0x60.
    letters(0x9F, 0x9F, "y", 0x60);
    // The curly apostrophe gets a small and a folded form but no letter flag: it matches the
    // straight one in keys, while isLetter still refuses it.
    table[0x92].lower = '\'';
    table[0x92].folded = "'";
    return table;
}

constexpr std::array<ByteInfo, 256> kBytes = makeTable();

// char may be signed, so an accented byte would be a negative index without the cast.
const ByteInfo& infoOf(char c) {
    return kBytes[static_cast<unsigned char>(c)];
}

// Each byte in small letters, ’ as '.
constexpr std::array<char, 256> makeSmall() {
    std::array<char, 256> small{};
    for (std::size_t b = 0; b < small.size(); ++b)
        small[b] = static_cast<char>(kBytes[b].lower != 0 ? kBytes[b].lower : b);
    return small;
}

constexpr std::array<char, 256> kSmall = makeSmall();

// A byte of a word as accentedKey writes it.
std::string_view accentedForm(char c) {
    // A reference, not a copy: the view returned at the end points at this byte, which must
    // outlive the call.
    const char& small = kSmall[static_cast<unsigned char>(c)];
    // The test is on the small form, so Œ comes here as well as œ.
    if (small == '\x9C')
        return "oe";
    if (small == '\xE6')
        return "ae";
    return std::string_view(&small, 1);
}

} // namespace

bool isLetter(unsigned char byte) {
    return kBytes[byte].letter;
}

bool isApostrophe(unsigned char byte) {
    return byte == '\'' || byte == 0x92;
}

std::size_t firstApostrophe(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isApostrophe(static_cast<unsigned char>(text[i])))
            return i;
    }
    return std::string_view::npos;
}

bool isJoiner(unsigned char byte) {
    return isApostrophe(byte) || byte == '-';
}

bool endsSentence(unsigned char byte) {
    // 0x85 is the single character "…".
    return byte == '.' || byte == '!' || byte == '?' || byte == 0x85 || byte == '\r' ||
           byte == '\n';
}

// `at` must be a place within the text.
bool closesSentence(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\r' || byte == '\n')
        return true;
    // A sign at the very end closes nothing yet, as what follows it is not known: "Fin." does not,
    // "Fin. " does.
    if (!endsSentence(byte) || at + 1 >= text.size())
        return false;
    const char next = text[at + 1];
    return next == ' ' || next == '\t' || next == '\r' || next == '\n';
}

bool isWord(std::string_view word) {
    const auto byte = [](char c) { return static_cast<unsigned char>(c); };
    // Only the first character has to be a letter, so "l'" is a word and "-t" is not. Testing for
    // an empty word first keeps front() valid.
    return !word.empty() && isLetter(byte(word.front())) &&
           std::all_of(word.begin(), word.end(),
                       [&](char c) { return isLetter(byte(c)) || isJoiner(byte(c)); });
}

std::string foldedKey(std::string_view word) {
    std::string key;
    // Some letters fold to two, so the key can be longer than the word; room for two more spares
    // most words a second allocation.
    key.reserve(word.size() + 2);
    for (const char c : word) {
        const ByteInfo& info = infoOf(c);
        if (info.folded.empty())
            key += c;
        else
            key += info.folded;
    }
    return key;
}

std::string straightApostrophes(std::string_view word) {
    std::string straight(word);
    std::replace(straight.begin(), straight.end(), '\x92', '\'');
    return straight;
}

std::string accentedKey(std::string_view word) {
    std::string key;
    key.reserve(word.size() + 2);
    for (const char c : word)
        key += accentedForm(c);
    return key;
}

// Compares letter by letter without building the key. The prefix may end inside a character
// written as two: "co" begins "cœur", since the 'e' of œ is reached with the prefix already used
// up. An empty prefix begins every word.
bool beginsAsTyped(std::string_view word, std::string_view accentedPrefix) {
    std::size_t matched = 0;
    for (const char c : word) {
        for (const char letter : accentedForm(c)) {
            if (matched == accentedPrefix.size())
                return true;
            if (accentedPrefix[matched++] != letter)
                return false;
        }
    }
    // The word ran out first: it matches only if the prefix ended with it, so "le" does not begin
    // with "les".
    return matched == accentedPrefix.size();
}

// Unlike accentedKey, this keeps œ and æ as one byte, so the result is as long as the word.
std::string lowerCase(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) {
        if (const unsigned char small = infoOf(c).lower; small != 0)
            c = static_cast<char>(small);
    }
    return lower;
}

} // namespace letrano::predict
