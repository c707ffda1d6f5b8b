// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/TextScan.h"

#include "predict/Letters.h"

#include <algorithm>

namespace letrano::predict {

namespace {

// Finds word boundaries by stepping backwards over single bytes, with nothing kept between calls.
// trailingRunStart delimits the run at the end of a text, and previousRun reuses it on the text
// cut after the earlier word. The returned views point into the caller's text, so they last only
// as long as it does.
constexpr std::size_t kRecentBytes = 256;

unsigned char byteAt(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]);
}

bool isDigit(unsigned char byte) {
    return byte >= '0' && byte <= '9';
}

bool isPartOfWord(unsigned char byte) {
    return isLetter(byte) || isJoiner(byte);
}

} // namespace

std::string_view recentText(std::string_view text) {
    return text.substr(text.size() - std::min(text.size(), kRecentBytes));
}

std::size_t trailingRunStart(std::string_view text) {
    // In "dit -l'h" the first loop stops at 4, on the dash, and the second moves on to 5, the l.
    std::size_t start = text.size();
    while (start > 0 && isPartOfWord(byteAt(text, start - 1)))
        --start;
    // A joiner starts no word: "-" before it is a dash, ' a quote.
    while (start < text.size() && !isLetter(byteAt(text, start)))
        ++start;
    return start;
}

std::string_view previousRun(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end > 0) {
        const unsigned char byte = byteAt(text, end - 1);
        if (endsSentence(byte) || isDigit(byte))
            return {};
        // An elision stays whole even when a blank follows it.
        if (isLetter(byte) || (isApostrophe(byte) && end >= 2 && isLetter(byteAt(text, end - 2))))
            break;
        --end;
    }
    // For "l' eau" with at 3, end stops at 2, so the apostrophe stays in the result.
    const std::string_view before = text.substr(0, end);
    return before.substr(trailingRunStart(before));
}

bool startsSentence(std::string_view text, std::size_t at) {
    for (std::size_t i = at; i > 0; --i) {
        if (closesSentence(text, i - 1))
            return true;
        const unsigned char byte = byteAt(text, i - 1);
        if (isLetter(byte) || isDigit(byte))
            return false;
    }
    return true;
}

std::string_view withoutFinalSeparator(std::string_view text) {
    // Tested first, since the last line would drop the LF alone and leave the CR.
    if (text.ends_with("\r\n"))
        return text.substr(0, text.size() - 2);
    if (text.empty() || isPartOfWord(byteAt(text, text.size() - 1)))
        return text;
    return text.substr(0, text.size() - 1);
}

} // namespace letrano::predict
