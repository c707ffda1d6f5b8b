// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/SpokenNames.h"

#include "notepad/Cp1252.h"

#include <array>
#include <utility>

namespace letrano::scan {

namespace {

// Every sign and accented letter that a key of either layout or the page of signs
// shows or types, the keys that turn the pages, and the commands whose captions are
// not said as written. Letters without an accent are said
// as themselves; capitals add "majuscule".
constexpr std::array<std::pair<std::string_view, std::string_view>, 114> kNames = {{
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
    {"\xE6", "e dans l'a"},
    {"\xFF", "y tréma"},
    {"signes", "page des signes"},
    {"abc", "retour aux lettres"},
    {"@", "arobase"},
    {"#", "dièse"},
    {"\\", "barre oblique inversée"},
    {"|", "barre verticale"},
    {"~", "tilde"},
    {"`", "accent grave"},
    {"[", "crochet ouvrant"},
    {"]", "crochet fermant"},
    {"{", "accolade ouvrante"},
    {"}", "accolade fermante"},
    {"\xB3", "exposant trois"},
    {"\xB9", "exposant un"},
    {"\x85", "points de suspension"},
    {"\x96", "tiret demi-cadratin"},
    {"\x97", "tiret cadratin"},
    {"\x91", "guillemet simple ouvrant"},
    {"\x93", "guillemet anglais ouvrant"},
    {"\x94", "guillemet anglais fermant"},
    {"\x8B", "chevron simple ouvrant"},
    {"\x9B", "chevron simple fermant"},
    {"\x82", "guillemet simple bas"},
    {"\x84", "guillemet double bas"},
    {"\xA9", "copyright"},
    {"\xAE", "marque déposée"},
    {"\x99", "marque de commerce"},
    {"\xB1", "plus ou moins"},
    {"\xD7", "multiplié par"},
    {"\xF7", "divisé par"},
    {"\xBD", "un demi"},
    {"\xBC", "un quart"},
    {"\xBE", "trois quarts"},
    {"\x89", "pour mille"},
    {"\x95", "puce"},
    {"\xB7", "point médian"},
    {"\xA4", "symbole monétaire"},
    {"\xA2", "cent"},
    {"\xA5", "yen"},
    {"\xA6", "barre brisée"},
    {"\xA1", "point d'exclamation inversé"},
    {"\xBF", "point d'interrogation inversé"},
    {"\xAA", "ordinal féminin"},
    {"\xBA", "ordinal masculin"},
    {"\xAC", "négation"},
    {"\xAF", "macron"},
    {"\xB4", "accent aigu"},
    {"\xB8", "cédille"},
    {"\xB6", "pied-de-mouche"},
    {"\x86", "croix"},
    {"\x87", "double croix"},
    {"\x88", "circonflexe seul"},
    {"\x98", "tilde seul"},
}};

// Compares the whole text byte for byte, so case counts and part of a word never matches: "abc" is
// found, "ABC" is not. The first match wins. An empty view means no entry; a view that is not
// empty points at a string literal and stays valid after the return.
std::string_view nameOf(std::string_view text) {
    for (const auto& [written, said] : kNames) {
        if (written == text)
            return said;
    }
    return {};
}

} // namespace

// Tries three ways in turn: the table, then the table again through the small letter for a lone
// capital, then the text as written. The table's names are already UTF-8, while `text` is
// Windows-1252, so only what comes from `text` goes through cp1252ToUtf8.
std::string spokenName(std::string_view text) {
    // No entry has an empty name, so an empty answer can only mean that the text is not listed.
    // Looking here first lets "," give "virgule" and "maj/min" its spoken form before the letter
    // rules are reached.
    if (const std::string_view said = nameOf(text); !said.empty())
        return std::string(said);
    // The size test keeps words out, so "Bonjour" is not announced as a capital, and it also
    // guards text[0] when the text is empty.
    if (text.size() == 1 && notepad::cp1252IsLetter(text[0])) {
        const char small = notepad::cp1252Lower(text[0]);
        // A letter that lowering leaves unchanged is not treated as a capital and falls through to
        // the plain conversion.
        if (small != text[0]) {
            // Looking up the small letter saves listing the accented capitals: byte 0xC9 lowers to
            // 0xE9, found as "e accent aigu", and gives "e accent aigu majuscule". "A" lowers to
            // "a", which is not listed, so the letter itself is converted and gives "a majuscule".
            // The length of 1 is passed because small is a lone char with no closing zero.
            const std::string_view smallName = nameOf(std::string_view(&small, 1));
            return (smallName.empty() ? notepad::cp1252ToUtf8(std::string_view(&small, 1))
                                      : std::string(smallName)) +
                   " majuscule";
        }
    }
    // Reached by words, by entries such as "ligne 1", by small letters without an accent and by
    // empty text.
    return notepad::cp1252ToUtf8(text);
}

} // namespace letrano::scan
