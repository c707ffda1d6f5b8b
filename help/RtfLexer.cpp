// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/RtfLexer.h"

#include "core/IntegerText.h"

namespace letrano::help {

namespace {

// Longer parameters are not RTF; their digits still belong to the word.
constexpr std::size_t kMaxParameterDigits = 9;

// Compares plain ASCII ranges, so the result does not depend on the locale and bytes above 0x7F,
// negative where char is signed, are simply not letters.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Reads one token and moves m_at past it. At the end of the input it returns a default token,
// whose kind is End, and does so again on further calls. The word of a token is a view into the
// source text, which must outlive it.
RtfToken RtfLexer::next() {
    while (m_at < m_rtf.size() && (m_rtf[m_at] == '\r' || m_rtf[m_at] == '\n'))
        ++m_at;
    RtfToken token;
    if (m_at == m_rtf.size())
        return token;
    const char c = m_rtf[m_at++];
    if (c == '{') {
        token.kind = RtfToken::Kind::GroupStart;
    } else if (c == '}') {
        token.kind = RtfToken::Kind::GroupEnd;
    } else if (c != '\\') {
        token.kind = RtfToken::Kind::Byte;
        token.character = c;
    } else if (m_at == m_rtf.size()) {
        // The token is still as it was built, so a lone backslash at the end reads as End.
        return token;
    } else if (isLetter(m_rtf[m_at])) {
        readWord(token);
    } else if (m_rtf[m_at] == '\'') {
        readEscapedByte(token);
    } else {
        token.kind = RtfToken::Kind::ControlSymbol;
        token.character = m_rtf[m_at++];
    }
    return token;
}

// Expects m_at on the first letter. "\li-360 x" gives the word "li" and the parameter -360, and
// leaves m_at on the "x".
void RtfLexer::readWord(RtfToken& token) {
    token.kind = RtfToken::Kind::ControlWord;
    const std::size_t start = m_at;
    while (m_at < m_rtf.size() && isLetter(m_rtf[m_at]))
        ++m_at;
    token.word = m_rtf.substr(start, m_at - start);
    // A minus sign counts only when a digit follows; otherwise m_at stays before it and it is read
    // as text.
    const bool negative = m_at < m_rtf.size() && m_rtf[m_at] == '-';
    std::size_t digitsAt = negative ? m_at + 1 : m_at;
    if (digitsAt < m_rtf.size() && isDigit(m_rtf[digitsAt])) {
        int value = 0;
        std::size_t digits = 0;
        for (; digitsAt < m_rtf.size() && isDigit(m_rtf[digitsAt]); ++digitsAt, ++digits) {
            // Nine digits give at most 999999999, which an int holds; further digits are passed
            // over without changing the value.
            if (digits < kMaxParameterDigits)
                value = value * 10 + (m_rtf[digitsAt] - '0');
        }
        token.parameter = negative ? -value : value;
        m_at = digitsAt;
    }
    // The blank that ends a control word belongs to it.
    if (m_at < m_rtf.size() && m_rtf[m_at] == ' ')
        ++m_at;
}

void RtfLexer::readEscapedByte(RtfToken& token) {
    ++m_at; // the apostrophe
    // A digit beyond the end of the input counts as broken, like one that is not hexadecimal. In
    // "\'e9" the digits 14 and 9 give the byte 233.
    const int high = m_at < m_rtf.size() ? hexDigitValue(m_rtf[m_at]) : -1;
    const int low = m_at + 1 < m_rtf.size() ? hexDigitValue(m_rtf[m_at + 1]) : -1;
    if (high < 0 || low < 0) {
        // A broken escape shows nothing; what follows it is read as usual.
        token.kind = RtfToken::Kind::ControlSymbol;
        token.character = '\'';
        return;
    }
    m_at += 2;
    token.kind = RtfToken::Kind::Byte;
    token.character = static_cast<char>(high * 16 + low);
}

} // namespace letrano::help
