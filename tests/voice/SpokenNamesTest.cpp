// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/Cp1252.h"
#include "scan/KeyLayout.h"
#include "voice/SpokenNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace letrano::scan {
namespace {

// Checks the names the voice says for keys and typed text, from two sides. One test walks the
// layouts and asks only that a name exists and, for signs, differs from the sign itself; the other
// fixes the exact French wording of chosen texts. Texts go in as Windows-1252 bytes and names come
// out in UTF-8.
bool plainLetterOrDigit(std::string_view text) {
    // The cast keeps bytes above 0x7F, such as "\xE9", from reaching isalnum as negative values,
    // which is undefined.
    return text.size() == 1 && std::isalnum(static_cast<unsigned char>(text[0]));
}

// Every key of both layouts and the page of signs, in both cases, and every vowel the
// dead key composes, is said by a name: a sign is never left for the voice to guess or
// skip.
TEST(SpokenNamesTest, EveryKeyOfBothLayoutsHasAName) {
    for (const KeyLayout* layout :
         {&KeyLayout::azerty(), &KeyLayout::frequency(), &KeyLayout::frequencySigns()}) {
        for (int position = 0; position < kScanCount; ++position) {
            const ScanEntry entry = layout->entry(position);
            if (entry.kind == EntryKind::Blank)
                continue;
            for (const std::string_view text : {entry.lower, entry.upper}) {
                const std::string name = spokenName(text);
                EXPECT_FALSE(name.empty()) << position;
                // "a" may be said as "a", and a command such as "mots" as its own label, so
                // neither is held to the next check.
                if (entry.kind == EntryKind::Character && !plainLetterOrDigit(text)) {
                    // Both sides must be UTF-8: the raw byte "\xE9" would differ from "é" even if
                    // the sign were said unchanged.
                    EXPECT_NE(name, notepad::cp1252ToUtf8(text))
                        << "position " << position << " says its sign";
                }
            }
            for (const auto composed : {layout->circumflex(position), layout->diaeresis(position)}) {
                // A position may compose no vowel with an accent.
                if (composed) {
                    EXPECT_NE(spokenName(*composed), notepad::cp1252ToUtf8(*composed)) << position;
                }
            }
        }
    }
}

TEST(SpokenNamesTest, NamesAreSaidInFrench) {
    const struct {
        std::string_view text;
        std::string said;
    } cases[] = {
        {"^", "accent circonflexe"},   {",", "virgule"},
        {"\xF9", "u accent grave"},    {"\xB2", "exposant deux"},
        {"&", "et commercial"},        {"\xC9", "e accent aigu majuscule"},
        {"A", "a majuscule"},          {"\x8C", "e dans l'o majuscule"},
        {"1", "un"},                   {"maj/min", "majuscules minuscules"},
        {"ligne 1", "ligne 1"},        {"mots", "mots"},
        {"\xE9t\xE9", "été"},          {"", ""},
        {"@", "arobase"},              {"\x9F", "y tréma majuscule"},
        {"signes", "page des signes"}, {"\x97", "tiret cadratin"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spokenName(c.text), c.said) << c.said;
}

} // namespace
} // namespace letrano::scan
