// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace letrano::scan {

// Positions and buttons of "Lettres probables": its selector "lettres" and the letters
// run on after "lire", beyond the word strip's.
inline constexpr int kLettersSelector = 75;
inline constexpr int kFirstLetter = 76;
inline constexpr int kLettersButton = 70;
inline constexpr int kFirstLetterButton = 71;
inline constexpr int kMaxLetters = 8;
inline constexpr const char* kLettersSelectorText = "lettres";
// The phase a scan step records on a letter: a key's, so that the double-click takes
// back what it typed.
inline constexpr const char* kLetterPhase = "Faux";

// The most probable next letters of the word being written, in small letters and in
// capitals; a choice types one as its key would.
struct LetterStrip {
    LetterStrip() = default;
    // Letters in small letters ("'" and "-" are letters of a word here too).
    explicit LetterStrip(std::vector<std::string> small);

    std::vector<std::string> letters;
    std::vector<std::string> capitals;
    // "lettres" was pressed: the next scan step shows the first letter.
    bool entered = false;

    bool empty() const { return letters.empty(); }
    int lastPosition() const { return kFirstLetter + static_cast<int>(letters.size()) - 1; }
    bool holds(int position) const {
        return position >= kFirstLetter && position <= lastPosition();
    }
    bool operator==(const LetterStrip&) const = default;
};

} // namespace letrano::scan
