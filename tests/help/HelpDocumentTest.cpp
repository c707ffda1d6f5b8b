// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help document "Lisez-moi.rtf" must open in a word processor and must speak of the
// program's own words. Each check below is first shown to reject a broken sample, then run
// on the document itself.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef LETRANO_HELP_DOCUMENT
#error "LETRANO_HELP_DOCUMENT must name the help document"
#endif

namespace letrano::help {
namespace {

// ------------------------------------------------------------------ reading RTF

struct Token {
    // Bad stands for an escape that cannot be read; the lexer reports it as a token and goes on,
    // leaving the verdict to the checks. End is the default kind, so a token that next() leaves
    // untouched marks the end of the text.
    enum class Kind { Open, Close, Word, Symbol, Byte, Char, Bad, End };
    Kind kind = Kind::End;
    // Index of the token's first character in the RTF source, taken after any skipped line ends;
    // the checks put it in their messages.
    std::size_t offset = 0;
    std::string word;          // Word: the control word's name
    // Empty when the word has no number, which differs from zero: \b has no parameter, \b0 has 0.
    std::optional<long> param; // Word: its numeric parameter
    unsigned char value = 0;   // Symbol, Byte, Char: the character
};

// Splits an RTF text into groups, control words, control symbols, \'hh bytes and plain
// characters. Line ends in the source carry no meaning in RTF and are skipped.
class Lexer {
public:
    // Keeps a view, not a copy, so the RTF text must outlive the lexer.
    explicit Lexer(std::string_view rtf) : m_rtf(rtf) {}

    // Moves forward by at least one character unless the text is used up, and then returns End on
    // each further call. Loops that run until End therefore terminate, even on broken input.
    Token next() {
        while (m_at < m_rtf.size() && (m_rtf[m_at] == '\r' || m_rtf[m_at] == '\n'))
            ++m_at;
        Token token;
        token.offset = m_at;
        if (m_at == m_rtf.size())
            return token;
        // m_at now points past c, so after a backslash the branches below look at the character
        // being escaped.
        const char c = m_rtf[m_at++];
        if (c == '{') {
            token.kind = Token::Kind::Open;
        } else if (c == '}') {
            token.kind = Token::Kind::Close;
        } else if (c != '\\') {
            token.kind = Token::Kind::Char;
            token.value = static_cast<unsigned char>(c);
        } else if (m_at == m_rtf.size()) {
            token.kind = Token::Kind::Bad;
        } else if (isLetter(m_rtf[m_at])) {
            readWord(token);
        } else if (m_rtf[m_at] == '\'') {
            readByte(token);
        } else {
            // Any other escaped character is taken here together with its backslash, so \{ and \}
            // never count as Open or Close, and the second backslash of a pair cannot start a new
            // escape.
            token.kind = Token::Kind::Symbol;
            token.value = static_cast<unsigned char>(m_rtf[m_at++]);
        }
        return token;
    }

private:
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    // Gives 0 to 15 for a hex digit of either case, and -1 for any other character, which readByte
    // treats as a broken escape.
    static int hexValue(char c) {
        if (isDigit(c))
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Reads letters, then an optional signed number, then at most one blank. From "\fs22 y" it
    // makes the word "fs" with parameter 22, and the next token is the character y.
    void readWord(Token& token) {
        token.kind = Token::Kind::Word;
        while (m_at < m_rtf.size() && isLetter(m_rtf[m_at]))
            token.word += m_rtf[m_at++];
        const std::size_t start = m_at;
        // The minus is taken on trial; it belongs to the word only if a digit follows.
        if (m_at < m_rtf.size() && m_rtf[m_at] == '-')
            ++m_at;
        std::size_t digits = 0;
        long number = 0;
        while (m_at < m_rtf.size() && isDigit(m_rtf[m_at]) && digits < 10) {
            number = number * 10 + (m_rtf[m_at++] - '0');
            ++digits;
        }
        // Without digits m_at goes back to start, which returns a trial minus to the text: "\b-x"
        // gives the word b, then the characters - and x. With digits, "\fi-360" gives -360.
        if (digits > 0)
            token.param = m_rtf[start] == '-' ? -number : number;
        else
            m_at = start;
        if (m_at < m_rtf.size() && m_rtf[m_at] == ' ')
            ++m_at; // the blank that ends a control word belongs to it
    }

    // Starts with m_at on the apostrophe. On success both digits are consumed: \'e9 gives 14 * 16
    // + 9 = 233. On failure m_at stays just after the apostrophe, so what follows is read as
    // ordinary tokens.
    void readByte(Token& token) {
        ++m_at; // the apostrophe
        // The bounds are tested before each access, so a text that stops after \' or after one
        // digit yields -1 instead of a read past the end.
        const int high = m_at < m_rtf.size() ? hexValue(m_rtf[m_at]) : -1;
        const int low = m_at + 1 < m_rtf.size() ? hexValue(m_rtf[m_at + 1]) : -1;
        if (high < 0 || low < 0) {
            token.kind = Token::Kind::Bad;
            return;
        }
        m_at += 2;
        token.kind = Token::Kind::Byte;
        token.value = static_cast<unsigned char>(high * 16 + low);
    }

    std::string_view m_rtf;
    std::size_t m_at = 0;
};

std::string at(std::size_t offset) {
    return " at offset " + std::to_string(offset);
}

// Compares the name alone, case included; a caller that cares about the number must look at param
// itself.
bool isWord(const Token& token, std::string_view name) {
    return token.kind == Token::Kind::Word && token.word == name;
}

// ------------------------------------------------------------------ the checks
// Each returns an empty text when the RTF passes, else what is wrong and where.

// "{\rtf1" first, then the character set and code page among the header's control words
// (those before the first text or group), and a font table group.
std::string checkHeader(std::string_view rtf) {
    Lexer lexer(rtf);
    const Token open = lexer.next();
    // The lexer skips leading line ends, so the kind alone would accept a text that starts with an
    // empty line; the offset rules that out.
    if (open.kind != Token::Kind::Open || open.offset != 0)
        return "the document does not start with \"{\"";
    const Token version = lexer.next();
    // Comparing the optional with 1 also rejects a missing number, and offset 1 rejects a line
    // break between the brace and \rtf1.
    if (!isWord(version, "rtf") || version.param != 1 || version.offset != 1)
        return "the document does not start with \"{\\rtf1\"";
    bool ansi = false;
    bool codePage = false;
    Token token = lexer.next();
    // Stops at the first token that is not a control word, so a code page declared after text is
    // not counted. The two words may come in either order. The number is compared whole, so
    // \ansicpg12520 does not pass for 1252.
    for (; token.kind == Token::Kind::Word; token = lexer.next()) {
        ansi = ansi || (token.word == "ansi" && !token.param);
        codePage = codePage || (token.word == "ansicpg" && token.param == 1252);
    }
    if (!ansi)
        return "the header does not declare \\ansi";
    if (!codePage)
        return "the header does not declare \\ansicpg1252";
    // Goes on with the token that ended the loop above, because that may already be the brace that
    // opens the font table.
    for (; token.kind != Token::Kind::End; token = lexer.next()) {
        if (token.kind == Token::Kind::Open && isWord(lexer.next(), "fonttbl"))
            return "";
    }
    return "there is no font table {\\fonttbl ...}";
}

// Seven-bit ASCII only, no control characters but tab and line ends, and CR only before LF.
std::string checkPlainAscii(std::string_view rtf) {
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        // char may be signed; without the cast a byte such as 0xE9 would be negative and slip past
        // the first comparison.
        const auto byte = static_cast<unsigned char>(rtf[i]);
        if (byte >= 0x7F)
            return "byte " + std::to_string(byte) + " is not 7-bit ASCII" + at(i);
        if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n')
            return "control byte " + std::to_string(byte) + at(i);
        // The test for the last position comes first, so rtf[i + 1] is read only when it exists.
        if (byte == '\r' && (i + 1 == rtf.size() || rtf[i + 1] != '\n'))
            return "a CR without its LF" + at(i);
    }
    return "";
}

// Groups never close more than they opened, and the outer group closes at the very end.
std::string checkBraces(std::string_view rtf) {
    Lexer lexer(rtf);
    int depth = 0;
    // Set once, when depth returns to zero. From then on one more token of any kind is an error,
    // while line ends pass because the lexer never returns them.
    std::optional<std::size_t> outerEnd;
    for (Token token = lexer.next(); token.kind != Token::Kind::End; token = lexer.next()) {
        if (outerEnd)
            return "text after the outer group, which closed" + at(*outerEnd);
        if (token.kind == Token::Kind::Open) {
            ++depth;
        } else if (token.kind == Token::Kind::Close) {
            // Reached only when the very first token is "}". A surplus brace at the end, as in
            // "{a}}", is caught by the outerEnd test above.
            if (depth == 0)
                return "a \"}\" closes a group that was never opened" + at(token.offset);
            if (--depth == 0)
                outerEnd = token.offset;
        } else if (depth == 0) {
            return "text outside every group" + at(token.offset);
        }
    }
    // For "{\rtf1 {a}" two groups open and one closes, so depth ends at 1.
    if (depth != 0)
        return std::to_string(depth) + " group(s) left open at the end";
    // A depth of zero with no closing brace seen means there were no tokens: the text is empty or
    // holds nothing but line ends.
    if (!outerEnd)
        return "no group at all";
    return "";
}

// Windows-1252 leaves these five codes undefined.
bool definedInCp1252(unsigned char byte) {
    return byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D;
}

// Every \' is followed by two hex digits that name a Windows-1252 character; a backslash
// always escapes something.
std::string checkEscapes(std::string_view rtf) {
    Lexer lexer(rtf);
    for (Token token = lexer.next(); token.kind != Token::Kind::End; token = lexer.next()) {
        // Covers a backslash that is the last character of the text as well as \' without two hex
        // digits.
        if (token.kind == Token::Kind::Bad)
            return "a broken escape (\\' needs two hex digits)" + at(token.offset);
        // The message gives the value in decimal: \'9d is reported as 157.
        if (token.kind == Token::Kind::Byte && !definedInCp1252(token.value))
            return "\\'" + std::to_string(token.value) + " is no Windows-1252 character" +
                   at(token.offset);
    }
    return "";
}

// Groups whose content a word processor does not show.
bool hiddenDestination(const Token& first) {
    // In RTF, \* marks a destination that a reader may skip if it does not know it, so the group
    // is hidden whatever word follows.
    if (first.kind == Token::Kind::Symbol && first.value == '*')
        return true;
    // fldinst is the instruction part of a field; the field's result is a separate group and stays
    // visible.
    for (const char* name : {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header",
                             "footer", "footnote", "listtable", "listoverridetable", "fldinst"}) {
        if (isWord(first, name))
            return true;
    }
    return false;
}

// What a reader sees, in Windows-1252: escapes decoded, hidden groups left out, paragraph
// marks, tabs and non-breaking spaces as blanks, runs of blanks as one, both apostrophes as
// the plain one.
std::string visibleText(std::string_view rtf) {
    Lexer lexer(rtf);
    std::string raw;
    // One entry for each open group, with the current group at the back. The first entry stands
    // for the level outside all groups and is never popped, so back() is valid throughout.
    std::vector<bool> hidden{false};
    bool groupStart = false;
    for (Token token = lexer.next(); token.kind != Token::Kind::End; token = lexer.next()) {
        // Only the first token after an opening brace can name a destination. The flag is cleared
        // before that token is handled, because the token may itself open a group and set it
        // again.
        if (groupStart) {
            groupStart = false;
            if (hiddenDestination(token))
                hidden.back() = true;
        }
        if (token.kind == Token::Kind::Open) {
            // A group inherits the state of the one around it. In {\fonttbl{\f0 Arial;}} the inner
            // group starts with \f0, which is not in the list, yet "Arial" must stay hidden.
            hidden.push_back(hidden.back());
            groupStart = true;
            continue;
        }
        if (token.kind == Token::Kind::Close) {
            // A surplus "}" is ignored here; reporting it is the task of checkBraces.
            if (hidden.size() > 1)
                hidden.pop_back();
            continue;
        }
        if (hidden.back())
            continue;
        switch (token.kind) {
        case Token::Kind::Char:
        case Token::Kind::Byte:
            // Bytes are stored as they are, so raw and the returned text are Windows-1252, not
            // UTF-8.
            raw += static_cast<char>(token.value);
            break;
        // \~ is a non-breaking space, \_ a non-breaking hyphen, and a backslash before a line end
        // acts as a paragraph mark. Other symbols add nothing.
        case Token::Kind::Symbol:
            if (token.value == '\\' || token.value == '{' || token.value == '}')
                raw += static_cast<char>(token.value);
            else if (token.value == '~' || token.value == '\r' || token.value == '\n')
                raw += ' ';
            else if (token.value == '_')
                raw += '-';
            break;
        // Words that stand for a character or a break add to the text; the rest, such as \b0 or
        // \fs22, are formatting and add nothing, so the letters around them join up.
        case Token::Kind::Word:
            if (token.word == "par" || token.word == "line" || token.word == "tab" ||
                token.word == "cell" || token.word == "row" || token.word == "page" ||
                token.word == "sect" || token.word == "emspace" || token.word == "enspace")
                raw += ' ';
            else if (token.word == "bullet")
                raw += '\x95';
            else if (token.word == "lquote" || token.word == "rquote")
                raw += '\'';
            else if (token.word == "ldblquote")
                raw += '\x93';
            else if (token.word == "rdblquote")
                raw += '\x94';
            else if (token.word == "endash")
                raw += '\x96';
            else if (token.word == "emdash")
                raw += '\x97';
            break;
        default:
            break;
        }
    }
    // Blanks are merged in a second pass because they come from different tokens: "a \par b" puts
    // two blanks in raw, one typed and one from \par, and the result is "a b".
    std::string text;
    for (const char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        // 0xA0 is the non-breaking space of Windows-1252, which a document may write as \'a0
        // instead of \~.
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n' || byte == 0xA0;
        if (blank) {
            // A blank is added only after a visible character, which drops leading blanks and
            // shortens a run to one. At most one can then remain at the end, and it is removed
            // after the loop.
            if (!text.empty() && text.back() != ' ')
                text += ' ';
        } else {
            text += (byte == 0x91 || byte == 0x92) ? '\'' : c;
        }
    }
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// UTF-8 bytes escaped one by one as if they were Windows-1252 ("\'c3\'a9" for "é") show
// as "Ã©" in a word processor.
std::string checkNoUtf8AsCp1252(std::string_view visible) {
    // Written as i + 1 < size() because size() - 1 would wrap around to a huge value for an empty
    // text.
    for (std::size_t i = 0; i + 1 < visible.size(); ++i) {
        const auto lead = static_cast<unsigned char>(visible[i]);
        const auto next = static_cast<unsigned char>(visible[i + 1]);
        // In UTF-8, 0xC2 and 0xC3 lead the characters U+0080 to U+00FF, which include the French
        // accents. Either byte followed by an ordinary letter is accepted. The offset reported
        // counts in the visible text, not in the RTF source.
        if ((lead == 0xC2 || lead == 0xC3) && next >= 0x80 && next <= 0xBF)
            return "UTF-8 written as Windows-1252 in the text" + at(i);
    }
    return "";
}

// ------------------------------------------------------------------ Windows-1252 phrases

// The Windows-1252 encoding of a UTF-8 text; nullopt for a character it does not hold.
std::optional<std::string> toCp1252(std::u8string_view utf8) {
    struct Mapped {
        std::uint32_t codePoint;
        unsigned char byte;
    };
    // Holds just the characters that Windows-1252 places in 0x80 to 0x9F; outside that range code
    // point and byte are equal. The five codes refused by definedInCp1252 have no entry.
    static constexpr Mapped kFrom80To9F[] = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
        {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
        {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
        {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
        {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
        {0x017E, 0x9E}, {0x0178, 0x9F}};
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes the character takes. Values from 0x80 to 0xC1 also
        // get length 2 here, but the next test refuses them, since no valid sequence starts with
        // them.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (lead >= 0x80 && lead < 0xC2)
            return std::nullopt;
        // Refuses a sequence cut off by the end of the text before its following bytes are read.
        if (i + length > utf8.size())
            return std::nullopt;
        // The shift keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For "é", C3 A9, the lead gives 3, and (3 << 6) | 0x29 is 0xE9.
        std::uint32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto follow = static_cast<unsigned char>(utf8[i + k]);
            if ((follow & 0xC0) != 0x80)
                return std::nullopt;
            codePoint = (codePoint << 6) | (follow & 0x3F);
        }
        i += length;
        // Code points 0x80 to 0x9F are control characters in Unicode and must not be copied as
        // bytes; they go on to the table, are not found, and the whole text is refused.
        if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
            out += static_cast<char>(codePoint);
            continue;
        }
        bool found = false;
        for (const Mapped& mapped : kFrom80To9F) {
            if (mapped.codePoint == codePoint) {
                out += static_cast<char>(mapped.byte);
                found = true;
            }
        }
        if (!found)
            return std::nullopt;
    }
    return out;
}

// ------------------------------------------------------------------ the checks reject faults

using Check = std::string (*)(std::string_view);

// One sample for one check. The function pointer lets a single test body serve the different
// checks.
struct CheckCase {
    const char* name;
    Check check;
    std::string_view rtf;
    bool passes;
};

// GoogleTest finds this overload through the argument's type and prints the sample's name instead
// of the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

class CheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, PassesOrRejectsTheSample) {
    // The verdict is an error text, so empty means accepted. A rejected sample has to give some
    // message, but its wording is not compared.
    const std::string verdict = GetParam().check(GetParam().rtf);
    if (GetParam().passes) {
        EXPECT_EQ(verdict, "");
    } else {
        EXPECT_NE(verdict, "") << "this broken sample was taken for a good one";
    }
}

// A macro rather than a constant, because the compiler joins adjacent string literals and the
// samples place it in the middle of one.
#define FONTS "{\\fonttbl{\\f0 Arial;}}"

// Most rejected samples differ from a good header in one point, so a failure names the rule that
// no longer holds. The last argument turns the name into the test's name, so it must be unique
// within the suite and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Header, CheckTest,
    ::testing::Values(
        CheckCase{"Complete", checkHeader, "{\\rtf1\\ansi\\ansicpg1252\\deff0" FONTS "x\\par}",
                  true},
        CheckCase{"CodePageBeforeAnsi", checkHeader, "{\\rtf1\\ansicpg1252\\ansi " FONTS "x}",
                  true},
        CheckCase{"NoCodePage", checkHeader, "{\\rtf1\\ansi\\deff0" FONTS "x}", false},
        CheckCase{"OtherCodePage", checkHeader, "{\\rtf1\\ansi\\ansicpg1251" FONTS "x}", false},
        CheckCase{"LongerCodePage", checkHeader, "{\\rtf1\\ansi\\ansicpg12520" FONTS "x}", false},
        CheckCase{"CodePageAfterText", checkHeader, "{\\rtf1\\ansi x\\ansicpg1252" FONTS "}",
                  false},
        CheckCase{"NoAnsi", checkHeader, "{\\rtf1\\mac\\ansicpg1252" FONTS "x}", false},
        CheckCase{"LeadingBlank", checkHeader, " {\\rtf1\\ansi\\ansicpg1252" FONTS "x}", false},
        CheckCase{"ByteOrderMark", checkHeader, "\xEF\xBB\xBF{\\rtf1\\ansi\\ansicpg1252" FONTS "x}",
                  false},
        CheckCase{"NoVersion", checkHeader, "{\\rtf\\ansi\\ansicpg1252" FONTS "x}", false},
        CheckCase{"OtherVersion", checkHeader, "{\\rtf2\\ansi\\ansicpg1252" FONTS "x}", false},
        CheckCase{"NoFontTable", checkHeader, "{\\rtf1\\ansi\\ansicpg1252 x}", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Braces count only as bare characters. In a\\} the two backslashes form one symbol and the brace
// closes the group; in a\} the brace is escaped and the group stays open. \'7b is a brace by value
// but arrives as a Byte token.
INSTANTIATE_TEST_SUITE_P(
    Braces, CheckTest,
    ::testing::Values(CheckCase{"OneGroup", checkBraces, "{\\rtf1 a}", true},
                      CheckCase{"NestedGroups", checkBraces, "{\\rtf1 {\\b a}{\\i {b}}}", true},
                      CheckCase{"EscapedBraces", checkBraces, "{\\rtf1 \\{a\\}}", true},
                      CheckCase{"EscapedBackslashThenClose", checkBraces, "{\\rtf1 a\\\\}", true},
                      CheckCase{"BackslashThenEscapedBrace", checkBraces, "{\\rtf1 a\\\\\\}}",
                                true},
                      CheckCase{"HexBraceIsText", checkBraces, "{\\rtf1 \\'7b}", true},
                      CheckCase{"LineEndAfter", checkBraces, "{\\rtf1 a}\r\n", true},
                      CheckCase{"LeftOpen", checkBraces, "{\\rtf1 {a}", false},
                      CheckCase{"EscapedCloseDoesNotClose", checkBraces, "{\\rtf1 a\\}", false},
                      CheckCase{"BelowZero", checkBraces, "{\\rtf1 a}}", false},
                      CheckCase{"ClosesBeforeTheEnd", checkBraces, "{\\rtf1 a}{b}", false},
                      CheckCase{"TextAfterTheEnd", checkBraces, "{\\rtf1 a} b", false},
                      CheckCase{"TextBefore", checkBraces, "a{\\rtf1 a}", false},
                      CheckCase{"Empty", checkBraces, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The accepted samples cover both kinds of line end and the tab; the rejected ones sit on the
// limits, such as 0x7F and a CR with nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Ascii, CheckTest,
    ::testing::Values(CheckCase{"Escaped", checkPlainAscii, "{\\rtf1 caf\\'e9}\r\n", true},
                      CheckCase{"LfLineEnds", checkPlainAscii, "{\\rtf1\na\n}\n", true},
                      CheckCase{"Tab", checkPlainAscii, "{\\rtf1\ta}", true},
                      CheckCase{"RawCp1252", checkPlainAscii, "{\\rtf1 caf\xE9}", false},
                      CheckCase{"RawUtf8", checkPlainAscii, "{\\rtf1 caf\xC3\xA9}", false},
                      CheckCase{"ControlByte", checkPlainAscii, "{\\rtf1 a\x01}", false},
                      CheckCase{"Delete", checkPlainAscii, "{\\rtf1 a\x7F}", false},
                      CheckCase{"LoneCr", checkPlainAscii, "{\\rtf1\ra}", false},
                      CheckCase{"CrAtTheEnd", checkPlainAscii, "{\\rtf1 a}\r", false}),
    [](const auto& info) { return std::string(info.param.name); });

// "Cut" ends right after the apostrophe and "OneDigit" has a brace where the second digit belongs,
// so both bounds and digit tests in readByte are exercised.
INSTANTIATE_TEST_SUITE_P(
    Escapes, CheckTest,
    ::testing::Values(CheckCase{"Lowercase", checkEscapes, "{\\rtf1 \\'e9}", true},
                      CheckCase{"Uppercase", checkEscapes, "{\\rtf1 \\'E9}", true},
                      CheckCase{"Ligature", checkEscapes, "{\\rtf1 \\'9c}", true},
                      CheckCase{"Symbols", checkEscapes, "{\\rtf1 \\\\\\{\\}\\~}", true},
                      CheckCase{"OneDigit", checkEscapes, "{\\rtf1 \\'e}", false},
                      CheckCase{"NotHex", checkEscapes, "{\\rtf1 \\'g9}", false},
                      CheckCase{"SecondNotHex", checkEscapes, "{\\rtf1 \\'9 }", false},
                      CheckCase{"Cut", checkEscapes, "{\\rtf1 \\'", false},
                      CheckCase{"LoneBackslash", checkEscapes, "{\\rtf1 a}\\", false},
                      CheckCase{"Undefined81", checkEscapes, "{\\rtf1 \\'81}", false},
                      CheckCase{"Undefined9D", checkEscapes, "{\\rtf1 \\'9d}", false}),
    [](const auto& info) { return std::string(info.param.name); });

// checkNoUtf8AsCp1252 expects visible text, while a CheckCase holds RTF. Decoding first gives it
// the same input as the other checks.
std::string checkVisibleNoUtf8(std::string_view rtf) {
    return checkNoUtf8AsCp1252(visibleText(rtf));
}

// \'c0 alone is a correct "À" and must pass; the two rejected samples cover the lead bytes 0xC3
// and 0xC2.
INSTANTIATE_TEST_SUITE_P(
    Encoding, CheckTest,
    ::testing::Values(CheckCase{"Cp1252", checkVisibleNoUtf8, "{\\rtf1 caf\\'e9}", true},
                      CheckCase{"CapitalAGrave", checkVisibleNoUtf8, "{\\rtf1 \\'c0 propos}", true},
                      CheckCase{"Utf8Bytes", checkVisibleNoUtf8, "{\\rtf1 caf\\'c3\\'a9}", false},
                      CheckCase{"Utf8Guillemet", checkVisibleNoUtf8, "{\\rtf1 \\'c2\\'ab a}",
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

#undef FONTS

// ------------------------------------------------------------------ what a reader sees

struct VisibleCase {
    const char* name;
    std::string_view rtf;
    std::string_view text; // Windows-1252
};

void PrintTo(const VisibleCase& c, std::ostream* out) {
    *out << c.name;
}

class VisibleTextTest : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleTextTest, ShowsWhatAWordProcessorShows) {
    EXPECT_EQ(visibleText(GetParam().rtf), GetParam().text);
}

// The expected texts are Windows-1252, hence the \x escapes. Such an escape runs on as long as hex
// digits follow, so a letter from a to f directly after one needs a split literal.
INSTANTIATE_TEST_SUITE_P(
    Samples, VisibleTextTest,
    ::testing::Values(
        VisibleCase{"TablesHidden",
                    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                    "{\\info{\\title Titre}}\\f0 Cache-Clavier\\par}",
                    "Cache-Clavier"},
        VisibleCase{"StarDestinationHidden", "{\\rtf1{\\*\\generator Writer;}Version 1.16}",
                    "Version 1.16"},
        VisibleCase{"HexDecoded", "{\\rtf1 R\\'e9initialiser apr\\'e8s choix}",
                    "R\xE9initialiser apr\xE8s choix"},
        VisibleCase{"WordDelimiterEaten", "{\\rtf1\\b0 x\\fs22 y}", "xy"},
        VisibleCase{"LineEndIgnored", "{\\rtf1 Bala\r\nyage}", "Balayage"},
        VisibleCase{"LineEndBetweenWords", "{\\rtf1 Double-Clic =\r\n effacer}",
                    "Double-Clic = effacer"},
        VisibleCase{"ParagraphsBecomeBlanks", "{\\rtf1 {\\b Enregistrer}\\par Imprimer\\par}",
                    "Enregistrer Imprimer"},
        VisibleCase{"NonBreakingSpaces", "{\\rtf1 \\'ab\\~parcours\\~\\'bb}", "\xAB parcours \xBB"},
        VisibleCase{"TypographicApostrophe", "{\\rtf1 Mode d\\'92emploi}", "Mode d'emploi"},
        VisibleCase{"BulletAndTab", "{\\rtf1 \\bullet\\tab effacer}", "\x95 effacer"},
        VisibleCase{"EscapedCharacters", "{\\rtf1 a\\\\b \\{c\\}}", "a\\b {c}"},
        VisibleCase{"NegativeParameter", "{\\rtf1\\fi-360 x}", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EncodingCase {
    const char* name;
    std::u8string_view utf8;
    // nullopt means that toCp1252 must refuse the text.
    std::optional<std::string_view> cp1252;
};

void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.name;
}

class Cp1252Test : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Cp1252Test, EncodesOrRefuses) {
    const std::optional<std::string> encoded = toCp1252(GetParam().utf8);
    // Stops here when one side has a value and the other does not, so both optionals can be
    // dereferenced below.
    ASSERT_EQ(encoded.has_value(), GetParam().cp1252.has_value());
    if (encoded) {
        EXPECT_EQ(*encoded, *GetParam().cp1252);
    }
}

// "Typographic" goes through the table, "Latin1" through the direct copy; the last two samples
// must be refused, one for a letter that Windows-1252 lacks and one for a control character.
INSTANTIATE_TEST_SUITE_P(
    Samples, Cp1252Test,
    ::testing::Values(EncodingCase{"Ascii", u8"Balayage", "Balayage"},
                      EncodingCase{"Latin1", u8"après déjà", "apr\xE8s d\xE9j\xE0"},
                      EncodingCase{"Accents", u8"âêîôûëïü", "\xE2\xEA\xEE\xF4\xFB\xEB\xEF\xFC"},
                      EncodingCase{"Signs", u8"²¨°µ§£«»", "\xB2\xA8\xB0\xB5\xA7\xA3\xAB\xBB"},
                      EncodingCase{"Typographic", u8"œ’…€", "\x9C\x92\x85\x80"},
                      EncodingCase{"OutsideCp1252", u8"ā", std::nullopt},
                      EncodingCase{"C1Control", u8"\u0081", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ the document

const std::string& document() {
    // A static local, so the file is read once, on the first call, and the returned reference
    // stays valid for the tests that follow.
    static const std::string text = [] {
        // Binary mode keeps CR and LF as they are in the file; a text mode that translates line
        // ends would hide a stray CR from checkPlainAscii.
        std::ifstream in(LETRANO_HELP_DOCUMENT, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        // A file that cannot be opened gives an empty text, which SetUp reports.
        return in ? content.str() : std::string();
    }();
    return text;
}

class HelpDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so an unreadable
        // file is reported as such and not as a missing header or phrase.
        ASSERT_FALSE(document().empty()) << "cannot read " << LETRANO_HELP_DOCUMENT;
    }
};

TEST_F(HelpDocumentTest, StartsAsRtfInWindows1252) {
    EXPECT_EQ(checkHeader(document()), "");
}

TEST_F(HelpDocumentTest, IsPlainAsciiWithCrLfOrLfLineEnds) {
    EXPECT_EQ(checkPlainAscii(document()), "");
}

TEST_F(HelpDocumentTest, BracesBalanceAndCloseAtTheEnd) {
    EXPECT_EQ(checkBraces(document()), "");
}

TEST_F(HelpDocumentTest, EveryEscapeIsWhole) {
    EXPECT_EQ(checkEscapes(document()), "");
}

TEST_F(HelpDocumentTest, AccentsAreWindows1252NotUtf8) {
    // The escapes must be decoded first: in the source, \'c3\'a9 is plain ASCII and the two bytes
    // are never side by side.
    EXPECT_EQ(checkNoUtf8AsCp1252(visibleText(document())), "");
}

// Words of the program that a helper must find explained, as the window shows them.
struct Phrase {
    // Plain letters for the test's name and the failure message; text is what gets searched for.
    const char* name;
    std::u8string_view text;
};

void PrintTo(const Phrase& p, std::ostream* out) {
    *out << p.name;
}

// Takes the fixture and the parameter interface separately, so SetUp checks the document before
// each phrase. TestWithParam would bring in a second Test base class.
class MentionTest : public HelpDocumentTest, public ::testing::WithParamInterface<Phrase> {};

TEST_P(MentionTest, TheReaderFindsIt) {
    // The visible text is Windows-1252, so the UTF-8 phrase is converted before the search. The
    // search compares bytes, so case and accents must match exactly.
    const std::optional<std::string> wanted = toCp1252(GetParam().text);
    ASSERT_TRUE(wanted.has_value()) << "the phrase has a character outside Windows-1252";
    const std::string shown = visibleText(document());
    EXPECT_NE(shown.find(*wanted), std::string::npos)
        << "the help document never shows \"" << GetParam().name << "\"";
}

// Phrases must follow the form visibleText produces: single blanks and the straight apostrophe.
// "Mode d'emploi" matches whichever apostrophe the document uses, but a phrase written with a
// curly one would never be found.
INSTANTIATE_TEST_SUITE_P(
    Program, MentionTest,
    ::testing::Values(Phrase{"ResetAfterChoice", u8"Réinitialiser après choix"},
                      Phrase{"KeyboardMask", u8"Cache-Clavier"},
                      Phrase{"DoubleClickOn", u8"Activer double-clic"},
                      Phrase{"DoubleClickErases", u8"Double-Clic = effacer"},
                      Phrase{"CaseAlternation", u8"Alternance MAJ/min"},
                      Phrase{"FontDialog", u8"Polices"}, Phrase{"Erase", u8"effacer"},
                      Phrase{"NewLine", u8"retour"}, Phrase{"SmallLetters", u8"maj/min"},
                      Phrase{"Space", u8"espace"}, Phrase{"CapitalsLock", u8"verrou"},
                      Phrase{"Browse", u8"parcours"}, Phrase{"FirstRow", u8"ligne 1"},
                      Phrase{"TopRow", u8"ligne 5"},
                      Phrase{"RestZone", u8"Placer ici le curseur souris"},
                      Phrase{"Speed", u8"Balayage"}, Phrase{"KeyboardFont", u8"Police du clavier"},
                      Phrase{"Open", u8"Ouvrir"}, Phrase{"Save", u8"Enregistrer"},
                      Phrase{"SaveQuestion", u8"Enregistrer les modifications dans"},
                      Phrase{"OverwriteQuestion", u8"existe déjà. Ecraser ?"},
                      Phrase{"Untitled", u8"Sans titre"}, Phrase{"TextsFolder", u8"Textes"},
                      Phrase{"Print", u8"Imprimer"}, Phrase{"Quit", u8"Quitter"},
                      Phrase{"SettingsFile", u8"letrano.INI"}, Phrase{"Help", u8"Mode d'emploi"},
                      Phrase{"About", u8"A propos"}, Phrase{"Version", u8"Version 1.16"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace letrano::help
