// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace letrano::settings {

// A Windows initialization file held as its bytes, read and changed the way the
// desktop's profile functions do it. Every line that is not touched by a write is kept
// byte for byte, whatever it holds.
//
// Lines end in CR LF, a lone LF or a lone CR. Blanks are spaces and tabs. A line
// whose first non-blank character is "[" and that holds a "]" is a section header
// naming the text between them; one whose first non-blank character is ";" is a
// comment; any other line holding "=" is an entry, its key before the first "=" and
// its value after it. Names are trimmed of blanks and compared without regard to
// ASCII letter case. Anything else (blank lines, a "[" without "]", text without "=")
// belongs to no entry. Entries before the first header belong to no section.
class IniFile {
public:
    // The most characters a read gives back; the desktop reads into 2048 bytes.
    static constexpr std::size_t kMaxValueLength = 2047;

    IniFile() = default;

    // Takes any bytes; nothing is rejected.
    static IniFile parse(std::string_view bytes);

    // The value of the first entry named key in the first section named section,
    // trimmed of blanks, then stripped of one pair of matching double or single
    // quotation marks around it (as the desktop does), then cut to kMaxValueLength.
    // Nothing when the section or the key is missing.
    std::optional<std::string> read(std::string_view section, std::string_view key) const;

    // Sets the value of key in the first section named section:
    // - an existing entry (the first one) becomes key=value in place, with the key
    //   spelt as in the file and the line keeping its own line break;
    // - a missing key goes on a new line right after the last entry of the section
    //   (or after its header), so blank lines and comments before the next section
    //   stay where they are;
    // - a missing section is added at the end of the file with the entry.
    // New lines end in CR LF; a last line without a break gets one first.
    // Throws std::invalid_argument, changing nothing, when the section, key or value
    // could not be read back as written (a line break anywhere, "]" in the section,
    // "=" in the key, blanks around a name, a key starting with "[" or ";").
    void write(std::string_view section, std::string_view key, std::string_view value);

    std::string serialise() const;

private:
    std::string m_bytes;
};

} // namespace letrano::settings
