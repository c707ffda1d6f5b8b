// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace letrano::help {

struct RtfToken {
    enum class Kind { GroupStart, GroupEnd, ControlWord, ControlSymbol, Byte, End };
    Kind kind = Kind::End;
    std::string_view word;        // ControlWord: its name
    std::optional<int> parameter; // ControlWord: its number, when it has one
    char character = 0;           // ControlSymbol: the sign after "\"; Byte: the byte
};

// Splits RTF into groups, control words, control symbols and the bytes of the text, a
// \'hh escape being one byte. Line ends of the source mean nothing in RTF and are
// skipped; so is a backslash that ends the input.
class RtfLexer {
public:
    explicit RtfLexer(std::string_view rtf) : m_rtf(rtf) {}

    RtfToken next();

private:
    void readWord(RtfToken& token);
    void readEscapedByte(RtfToken& token);

    std::string_view m_rtf;
    std::size_t m_at = 0;
};

} // namespace letrano::help
