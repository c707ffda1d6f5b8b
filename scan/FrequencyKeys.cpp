// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/FrequencyKeys.h"

namespace letrano::scan {

// Most frequent first, by the letters' and signs' share of French text (a key counts
// for both its texts). The space is a key of its own here, close behind "e"; the signs
// of the first keyboard that French prose hardly uses give their place to "œ", "«",
// "»", "€" and the capitals "É", "À", "Ç", and wait on the page of signs. Its key is
// the last one reached: there it costs prose nothing and no other key moves from where
// a user has learnt it (after "y", a sign would cost some 7 steps less, prose 0.01 a
// character more, and 17 keys would change places). The ten digits are the capitals
// of ten signs' keys, so that a number is typed in one case, and both brackets and
// both quotation marks are small letters.
const std::array<KeyLayout::KeyTexts, kCharacterKeyCount> kFrequencyLetters = {{
    {"e", "E"}, {" ", " "}, {"a", "A"}, {"s", "S"}, {"i", "I"},
    {"t", "T"}, {"n", "N"}, {"r", "R"}, {"u", "U"}, {"l", "L"},
    {"o", "O"}, {"d", "D"}, {"c", "C"}, {"p", "P"}, {"m", "M"},
    {"\xE9", "\xC9"}, {",", "1"}, {"'", "2"}, {".", "3"}, {"v", "V"},
    {"q", "Q"}, {"f", "F"}, {"b", "B"}, {"g", "G"}, {"h", "H"},
    {"j", "J"}, {"\xE0", "\xC0"}, {"x", "X"}, {"\xE8", "\xC8"}, {"y", "Y"},
    {"-", "4"}, {"\xEA", "\xCA"}, {"^", "\xA8"}, {"\xE7", "\xC7"}, {"z", "Z"},
    {":", "5"}, {"(", "6"}, {"\xAB", "8"}, {"\xF9", "\xD9"}, {"\x9C", "\x8C"},
    {"k", "K"}, {"w", "W"}, {"\x80", "0"}, {")", "7"}, {"\xBB", "9"},
    {"?", "!"}, {"\"", ";"}, {kSignsKey, kSignsKey},
}};

// First the signs that numbers, addresses and sums need, the same in both cases so
// that they come between digits as between letters; then the French letters with an
// accent that only the dead key made, with their capitals; then the rarer signs in
// pairs, the capital face for what comes among digits.
const std::array<KeyLayout::KeyTexts, kCharacterKeyCount - 1> kFrequencySigns = {{
    {"/", "/"}, {"@", "@"}, {"+", "+"}, {"=", "="}, {"\xB0", "\xB0"},
    {"%", "%"}, {"&", "&"}, {"_", "$"}, {"*", "\xA3"}, {"#", "\xB2"},
    {"\xE2", "\xC2"}, {"\xF4", "\xD4"}, {"\xEE", "\xCE"}, {"\xFB", "\xDB"}, {"\xEB", "\xCB"},
    {"\xEF", "\xCF"}, {"\xFC", "\xDC"}, {"\xE6", "\xC6"}, {"\xFF", "\x9F"},
    {"<", ">"}, {"\xA7", "\xD7"}, {"[", "]"}, {"{", "}"}, {"|", "\\"},
    {"~", "`"}, {"\x85", "\xB7"}, {"\x96", "\x97"}, {"\x92", "\x91"}, {"\x93", "\x94"},
    {"\x8B", "\x9B"}, {"\x82", "\x84"}, {"^", "\xA8"}, {"\xB5", "\xB3"}, {"\xA9", "\xAE"},
    {"\x99", "\x95"}, {"\xB1", "\xF7"}, {"\xAC", "\xBD"}, {"\xBC", "\xBE"}, {"\x89", "\xB9"},
    {"\xA4", "\xA2"}, {"\xA5", "\xA6"}, {"\xA1", "\xBF"}, {"\xAA", "\xBA"}, {"\xAF", "\xB4"},
    {"\xB8", "\xB6"}, {"\x86", "\x87"}, {"\x88", "\x98"},
}};

} // namespace letrano::scan
