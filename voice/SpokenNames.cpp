// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/SpokenNames.h"

#include "notepad/Cp1252.h"

#include <array>
#include <utility>

namespace letrano::scan {

namespace {

// Every sign and accented letter that a key of either layout shows or types, and the
// commands whose captions are not said as written. Letters without an accent are said
// as themselves; capitals add "majuscule".
constexpr std::array<std::pair<std::string_view, std::string_view>, 59> kNames = {{
    {" ", "espace"},
    {"\r\n", "retour"},
    {"maj/min", "majuscules minuscules"},
    {"^", "accent circonflexe"},
    {"\xA8", "tréma"},
    {"$", "dollar"},
    {"\xA3", "livre"},
    {"*", "astérisque"},
    {"\xB5", "micro"},
    {"<", "inférieur"},
    {">", "supérieur"},
    {",", "virgule"},
    {"?", "point d'interrogation"},
    {";", "point-virgule"},
    {".", "point"},
    {":", "deux-points"},
    {"/", "barre oblique"},
    {"!", "point d'exclamation"},
    {"\xA7", "paragraphe"},
    {"\xB2", "exposant deux"},
    {"&", "et commercial"},
    {"\"", "guillemet"},
    {"'", "apostrophe"},
    {"\x92", "apostrophe"},
    {"(", "parenthèse ouvrante"},
    {")", "parenthèse fermante"},
    {"-", "tiret"},
    {"_", "tiret bas"},
    {"\xB0", "degré"},
    {"=", "égal"},
    {"+", "plus"},
    {"%", "pour cent"},
    {"\xAB", "guillemet ouvrant"},
    {"\xBB", "guillemet fermant"},
    {"\x80", "euro"},
    {"0", "zéro"},
    {"1", "un"},
    {"2", "deux"},
    {"3", "trois"},
    {"4", "quatre"},
    {"5", "cinq"},
    {"6", "six"},
    {"7", "sept"},
    {"8", "huit"},
    {"9", "neuf"},
    {"\xE9", "e accent aigu"},
    {"\xE8", "e accent grave"},
    {"\xEA", "e accent circonflexe"},
    {"\xEB", "e tréma"},
    {"\xE0", "a accent grave"},
    {"\xE2", "a accent circonflexe"},
    {"\xF9", "u accent grave"},
    {"\xFB", "u accent circonflexe"},
    {"\xFC", "u tréma"},
    {"\xEE", "i accent circonflexe"},
    {"\xEF", "i tréma"},
    {"\xF4", "o accent circonflexe"},
    {"\xE7", "c cédille"},
    {"\x9C", "e dans l'o"},
}};

// Searches for an exact match of the whole text, so "12" finds nothing though "1" and "2" are
// listed. The keys are Windows-1252 bytes, the names UTF-8. The result points into the constant
// table, not into `text`, and is empty when no entry matches.
std::string_view nameOf(std::string_view text) {
    for (const auto& [written, said] : kNames) {
        if (written == text)
            return said;
    }
    return {};
}

} // namespace

// Tries the table first, so a listed sign or caption wins over its literal spelling, then a
// capital letter through its small form, then plain conversion to UTF-8.
std::string spokenName(std::string_view text) {
    if (const std::string_view said = nameOf(text); !said.empty())
        return std::string(said);
    // Only a single byte can be a capital to announce: a longer caption such as "ligne 1" skips
    // this and is said as written.
    if (text.size() == 1 && notepad::cp1252IsLetter(text[0])) {
        const char small = notepad::cp1252Lower(text[0]);
        if (small != text[0]) {
            // É (0xC9) becomes 0xE9, listed as "e accent aigu", hence "e accent aigu majuscule". Ñ
            // has no listed small form, so its small letter is converted instead. A view of the
            // local `small` can be passed because `nameOf` returns no part of its argument.
            const std::string_view smallName = nameOf(std::string_view(&small, 1));
            return (smallName.empty() ? notepad::cp1252ToUtf8(std::string_view(&small, 1))
                                      : std::string(smallName)) +
                   " majuscule";
        }
    }
    return notepad::cp1252ToUtf8(text);
}

} // namespace letrano::scan
