// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/ScanTables.h"
#include "scan/SendKeys.h"

#include <array>
#include <string>
#include <vector>

namespace letrano::scan {

// "phrases", scanned with the strips after "mots" and "lettres" while "Phrases" is
// ticked; its key lies on the line of "parcours". Positions and buttons run on after
// "envoyer" and "vers".
inline constexpr int kPhrasesSelector = 86;
inline constexpr int kPhrasesButton = 81;
inline constexpr const char* kPhrasesSelectorText = "phrases";

// The page it brings up in place of the character keys: the groups, or a group's
// phrases, two to a key row at the destinations' keys, read from the top row down as a
// text is, then "garder" on a page of phrases and "abc", which goes back to the keys.
// The scan takes them one a step, round and round until one is chosen.
inline constexpr int kFirstPageItem = 87;
inline constexpr int kPageItems = 8;
inline constexpr int kKeepEntry = kFirstPageItem + kPageItems; // "garder"
inline constexpr int kPageBackEntry = kKeepEntry + 1;          // "abc"
inline constexpr std::array<int, kPageItems> kPageItemButtons = {36, 42, 1, 7, 13, 19, 25, 31};
// "garder" covers the two keys left of "abc".
inline constexpr int kKeepButton = kBackButton - 2;
inline constexpr const char* kKeepCommand = "garder";
// The last item of a page that cannot show them all: it shows the next ones.
inline constexpr const char* kMoreItem = "suite";

struct PhrasePage {
    bool up = false;
    bool ofGroups = false;
    // The items as the keys show them (Windows-1252), "suite" last when more follow.
    std::vector<std::string> items;

    bool holds(int position) const {
        return (position >= kFirstPageItem &&
                position < kFirstPageItem + static_cast<int>(items.size())) ||
               (position == kKeepEntry && !ofGroups) || position == kPageBackEntry;
    }
    // The entry the scan reaches after `position`; the first after the last.
    int after(int position) const {
        for (int next = position + 1; next <= kPageBackEntry; ++next) {
            if (holds(next))
                return next;
        }
        return items.empty() ? (ofGroups ? kPageBackEntry : kKeepEntry) : kFirstPageItem;
    }
    // The button that shows a page entry, 0 for none.
    static int buttonOf(int position) {
        if (position == kKeepEntry)
            return kKeepButton;
        if (position == kPageBackEntry)
            return kBackButton;
        const int index = position - kFirstPageItem;
        return index >= 0 && index < kPageItems ? kPageItemButtons[static_cast<std::size_t>(index)]
                                                : 0;
    }
    // The page entry a button shows, or kNoPosition.
    int entryOf(int button) const {
        for (int position = kFirstPageItem; position <= kPageBackEntry; ++position) {
            if (holds(position) && buttonOf(position) == button)
                return position;
        }
        return kNoPosition;
    }
};

} // namespace letrano::scan
