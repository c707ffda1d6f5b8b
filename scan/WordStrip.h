// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace letrano::scan {

// Positions and buttons of the word strip: its selector "mots" runs on after the row
// selectors, its words after that.
inline constexpr int kWordsSelector = 65;
inline constexpr int kFirstWord = 66;
inline constexpr int kWordsButton = 60;
inline constexpr int kFirstWordButton = 61;
inline constexpr int kMaxWords = 8;
// The phase a scan step records on a word.
inline constexpr const char* kWordPhase = "Mot";

// The words offered under the keyboard, as a choice would type them.
struct WordStrip {
    std::vector<std::string> words;
    // Bytes before the insertion point that a chosen word replaces: the letters of the
    // current word already typed.
    std::size_t replaced = 0;
    // "mots" was pressed: the next scan step shows the first word.
    bool entered = false;

    bool empty() const { return words.empty(); }
    int lastPosition() const { return kFirstWord + static_cast<int>(words.size()) - 1; }
    bool holds(int position) const {
        return position >= kFirstWord && position <= lastPosition();
    }
};

} // namespace letrano::scan
