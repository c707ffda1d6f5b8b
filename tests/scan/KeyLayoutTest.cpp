// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/KeyLayout.h"

#include "notepad/Cp1252.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace letrano::scan {
namespace {

// The tables hold Windows-1252 bytes while the literals here are UTF-8, so texts are converted
// before they are compared or printed.
std::string shown(std::string_view cp1252) { return notepad::cp1252ToUtf8(cp1252); }

// Where each text is typed from in a layout: its position and whether it needs capitals.
struct Place {
    // Index in the scan list, from 0 to kScanCount - 1, blanks and commands included; it is not a
    // button number.
    int position;
    bool upper;
};
// Blanks, commands and row selectors are left out, so the map holds just the texts of character
// keys, as UTF-8.
std::map<std::string, Place> placesOf(const KeyLayout& layout) {
    std::map<std::string, Place> places;
    for (int position = 0; position < kScanCount; ++position) {
        const ScanEntry& entry = layout.entry(position);
        if (entry.kind != EntryKind::Character)
            continue;
        // emplace keeps the first place found for a text, and the lower face goes in first. A text
        // on both faces of a key, such as the space, is therefore recorded as needing no capitals.
        places.emplace(shown(entry.lower), Place{position, false});
        places.emplace(shown(entry.upper), Place{position, true});
    }
    return places;
}

TEST(KeyLayoutTest, AzertyIsTheFirstKeyboard) {
    const KeyLayout& layout = KeyLayout::azerty();
    for (int position = 0; position < kScanCount; ++position) {
        EXPECT_EQ(layout.entry(position).lower, entryAt(position).lower) << position;
        EXPECT_EQ(layout.entry(position).upper, entryAt(position).upper) << position;
    }
    // Buttons count from 1, unlike positions, and the character keys come first among them.
    for (int button = 1; button <= kCharacterKeyCount; ++button) {
        EXPECT_EQ(layout.lowerCaption(button), keyButton(button).lowerCaption) << button;
        EXPECT_EQ(layout.upperCaption(button), keyButton(button).upperCaption) << button;
    }
    // "^" is the eleventh key of the row a z e r t y u i o p ^ $.
    EXPECT_EQ(layout.deadKeyButton(), 11);
}

// The letters alternate case; "ù" over "%", "é" over "2" and the dead key do not.
TEST(KeyLayoutTest, LettersAreTheKeysWhoseTwoTextsAreOneLetter) {
    // The texts are Windows-1252 bytes: F9 is "ù", E9 "é", 9C "œ" and AB "«". "é" appears with
    // both answers because the frequency layout pairs it with its own capital, while AZERTY pairs
    // it with "2".
    const struct {
        const KeyLayout& layout;
        std::string_view lower;
        bool letter;
    } cases[] = {
        {KeyLayout::azerty(), "a", true},         {KeyLayout::azerty(), "n", true},
        {KeyLayout::azerty(), "\xF9", false},     {KeyLayout::azerty(), "\xE9", false},
        {KeyLayout::azerty(), "^", false},        {KeyLayout::frequency(), "\xE9", true},
        {KeyLayout::frequency(), "\x9C", true},   {KeyLayout::frequency(), " ", false},
        {KeyLayout::frequency(), "\xAB", false},  {KeyLayout::frequency(), "k", true},
    };
    for (const auto& c : cases) {
        // at() throws when the layout lacks the text, so a missing key fails the test instead of
        // being passed over.
        const auto place = placesOf(c.layout).at(shown(c.lower));
        EXPECT_EQ(c.layout.isLetter(place.position), c.letter) << shown(c.lower);
    }
    // AZERTY's accented keys share their key with a digit or a sign, so the count must come to the
    // plain alphabet.
    int letters = 0;
    for (int position = 0; position < kScanCount; ++position)
        letters += KeyLayout::azerty().isLetter(position) ? 1 : 0;
    EXPECT_EQ(letters, 26);
}

// The dead key composes the vowels wherever the layout puts them.
TEST(KeyLayoutTest, CompositionsFollowTheVowels) {
    // Pointers, because an initializer list cannot hold references.
    for (const KeyLayout* layout : {&KeyLayout::azerty(), &KeyLayout::frequency()}) {
        const auto places = placesOf(*layout);
        const struct {
            const char* vowel;
            // nullopt means that the dead key composes nothing with that letter; "z" stands for
            // the consonants.
            std::optional<std::string> circumflex, diaeresis;
        } vowels[] = {
            {"a", "â", std::nullopt}, {"e", "ê", "ë"}, {"i", "î", "ï"},
            {"o", "ô", std::nullopt}, {"u", "û", "ü"}, {"z", std::nullopt, std::nullopt},
        };
        for (const auto& v : vowels) {
            // Compositions are asked for by scan position, so the vowel has to be looked up in
            // each layout first.
            const int position = places.at(v.vowel).position;
            const auto circumflex = layout->circumflex(position);
            const auto diaeresis = layout->diaeresis(position);
            // Both sides are optionals, so an absent composition matches an expected absence and a
            // wrong one shows its text.
            EXPECT_EQ(circumflex ? std::optional(shown(*circumflex)) : std::nullopt,
                      v.circumflex)
                << v.vowel;
            EXPECT_EQ(diaeresis ? std::optional(shown(*diaeresis)) : std::nullopt, v.diaeresis)
                << v.vowel;
        }
        // "^" and "¨" are the two faces of one key, so both must lead to the same position, and
        // its button must be the one the layout names as the dead key.
        const Place dead = places.at("^");
        EXPECT_EQ(layout->entry(dead.position).button, layout->deadKeyButton());
        EXPECT_EQ(places.at("¨").position, dead.position);
    }
}

TEST(KeyLayoutTest, FrequencyKeyboardPutsTheCommonestFirst) {
    const KeyLayout& layout = KeyLayout::frequency();
    const auto places = placesOf(layout);
    // "ligne 1" then its first key: two steps from the rest blank; the space one more.
    EXPECT_EQ(shown(layout.entry(1).lower), "e");
    EXPECT_EQ(shown(layout.entry(2).lower), " ");
    EXPECT_EQ(layout.lowerCaption(2), "\xB7");
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const Place lower = places.at(std::string(1, letter));
        EXPECT_FALSE(lower.upper) << letter;
        EXPECT_EQ(places.at(std::string(1, static_cast<char>(letter - 'a' + 'A'))).position,
                  lower.position)
            << letter;
    }
    // The signs key is the last one reached, at the end of "ligne 5".
    const RowInfo& fifth = rows()[4];
    EXPECT_EQ(layout.entry(fifth.lastKey).button, layout.pageKeyButton());
    EXPECT_EQ(layout.lowerCaption(layout.pageKeyButton()), "@#");
}

// The page of signs takes the place of the letters for one sign: the letters key
// stands where the signs key stood, and "^" and "¨" are signs there, not a dead key.
TEST(KeyLayoutTest, ThePageOfSignsTurnsBackFromTheSameKey) {
    const KeyLayout& letters = KeyLayout::frequency();
    const KeyLayout& signs = KeyLayout::frequencySigns();
    EXPECT_EQ(letters.otherPage(), &signs);
    EXPECT_EQ(signs.otherPage(), &letters);
    EXPECT_EQ(KeyLayout::azerty().otherPage(), nullptr);
    EXPECT_EQ(KeyLayout::azerty().pageKeyButton(), 0);
    EXPECT_EQ(signs.pageKeyButton(), letters.pageKeyButton());
    EXPECT_EQ(signs.lowerCaption(signs.pageKeyButton()), "abc");
    EXPECT_EQ(signs.deadKeyButton(), 0);
    for (int position = 0; position < kScanCount; ++position) {
        EXPECT_EQ(signs.entry(position).kind, letters.entry(position).kind) << position;
        EXPECT_FALSE(signs.circumflex(position) || signs.diaeresis(position)) << position;
    }
    const auto places = placesOf(signs);
    EXPECT_EQ(places.at("^").position, places.at("¨").position);
}

// Every printable character of Windows-1252 that French writing uses (all but the
// letters of other languages, the no-break space and the soft hyphen) is typed by a
// key of the frequency keyboard, a key of its page of signs, or the dead key.
TEST(KeyLayoutTest, FrequencyKeyboardAndItsPageTypeEverySignOfFrenchWriting) {
    const KeyLayout& letters = KeyLayout::frequency();
    std::set<std::string> typed;
    for (const KeyLayout* page : {&letters, &KeyLayout::frequencySigns()}) {
        for (int position = 0; position < kScanCount; ++position) {
            const ScanEntry& entry = page->entry(position);
            if (entry.kind != EntryKind::Character || entry.button == page->pageKeyButton() ||
                entry.button == page->deadKeyButton())
                continue;
            typed.insert(std::string(entry.lower));
            typed.insert(std::string(entry.upper));
            for (const auto composed : {page->circumflex(position), page->diaeresis(position)}) {
                if (composed)
                    typed.insert(std::string(*composed));
            }
        }
    }
    const std::string_view frenchLetters =
        "\xE0\xE2\xE6\xE7\xE9\xE8\xEA\xEB\xEE\xEF\xF4\x9C\xF9\xFB\xFC\xFF";
    std::string missing;
    for (int code = 0x20; code <= 0xFF; ++code) {
        const char byte = static_cast<char>(code);
        const char32_t character = notepad::cp1252ToUnicode(static_cast<unsigned char>(code));
        const bool undefined = (code >= 0x7F && code <= 0xA0 && character == static_cast<char32_t>(code)) ||
                               code == 0xAD;
        const char small = notepad::cp1252Lower(byte);
        // "ƒ", the florin, is a letter too.
        const bool foreignLetter = (notepad::cp1252IsLetter(byte) &&
                                    static_cast<unsigned char>(small) >= 0x80 &&
                                    frenchLetters.find(small) == std::string_view::npos) ||
                                   code == 0x83;
        if (!undefined && !foreignLetter && !typed.contains(std::string(1, byte)))
            missing += shown(std::string(1, byte));
    }
    EXPECT_EQ(missing, "");
    EXPECT_TRUE(typed.contains("\x9F")) << "Ÿ";
    EXPECT_FALSE(typed.contains("\xF1")) << "ñ is not French";
}

} // namespace
} // namespace letrano::scan
