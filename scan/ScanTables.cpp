// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/ScanTables.h"

#include <algorithm>

namespace letrano::scan {

namespace {

using K = EntryKind;

// Holds the fixed tables that drive the scan and answers lookups in them: the entries by position,
// the drawn keys by button, the rows, the jumps and the phases. The tables refer to one another by
// plain numbers, so inserting an entry here shifts the positions written in the key grid, rows,
// jumps and phases. Position and button differ because a blank takes a position but no button: "q"
// is position 14 and button 13. ScanCycle::move adds one to the position, then asks phaseOf and
// jumpFrom about the result.
constexpr std::array<ScanEntry, kScanCount> kScanList = {{
    {"", "", K::Blank, 0},                  // 0
    {"a", "A", K::Character, 1},
    {"z", "Z", K::Character, 2},
    {"e", "E", K::Character, 3},
    {"r", "R", K::Character, 4},
    {"t", "T", K::Character, 5},
    {"y", "Y", K::Character, 6},
    {"u", "U", K::Character, 7},
    {"i", "I", K::Character, 8},
    {"o", "O", K::Character, 9},
    {"p", "P", K::Character, 10},
    {"^", "\xA8", K::Character, 11},        // the dead key: circumflex, diaeresis
    {"$", "\xA3", K::Character, 12},
    {"", "", K::Blank, 0},                  // 13
    {"q", "Q", K::Character, 13},
    {"s", "S", K::Character, 14},
    {"d", "D", K::Character, 15},
    {"f", "F", K::Character, 16},
    {"g", "G", K::Character, 17},
    {"h", "H", K::Character, 18},
    {"j", "J", K::Character, 19},
    {"k", "K", K::Character, 20},
    {"l", "L", K::Character, 21},
    {"m", "M", K::Character, 22},
    {"\xF9", "%", K::Character, 23},
    {"*", "\xB5", K::Character, 24},
    {"", "", K::Blank, 0},                  // 26
    {"<", ">", K::Character, 25},
    {"w", "W", K::Character, 26},
    {"x", "X", K::Character, 27},
    {"c", "C", K::Character, 28},
    {"v", "V", K::Character, 29},
    {"b", "B", K::Character, 30},
    {"n", "N", K::Character, 31},
    {",", "?", K::Character, 32},
    {";", ".", K::Character, 33},
    {":", "/", K::Character, 34},
    {"!", "\xA7", K::Character, 35},
    {"", "", K::Blank, 0},                  // 38
    {"\xB2", "\xB2", K::Character, 36},
    {"&", "1", K::Character, 37},
    {"\xE9", "2", K::Character, 38},
    {"\"", "3", K::Character, 39},
    {"'", "4", K::Character, 40},
    {"(", "5", K::Character, 41},
    {"-", "6", K::Character, 42},
    {"\xE8", "7", K::Character, 43},
    {"_", "8", K::Character, 44},
    {"\xE7", "9", K::Character, 45},
    {"\xE0", "0", K::Character, 46},
    {")", "\xB0", K::Character, 47},
    {"=", "+", K::Character, 48},
    {"", "", K::Blank, 0},                  // 52
    {"effacer", "effacer", K::Command, 49}, // 53
    {"retour", "retour", K::Command, 50},
    {"maj/min", "maj/min", K::Command, 51},
    {"espace", "espace", K::Command, 52},
    {"verrou", "verrou", K::Command, 53},
    {"parcours", "parcours", K::Command, 59},
    {"", "", K::Blank, 0},                  // 59
    {"ligne 1", "ligne 1", K::RowSelector, 54}, // 60
    {"ligne 2", "ligne 2", K::RowSelector, 55},
    {"ligne 3", "ligne 3", K::RowSelector, 56},
    {"ligne 4", "ligne 4", K::RowSelector, 57},
    {"ligne 5", "ligne 5", K::RowSelector, 58},
}};

// What entryAt gives for a position outside the list. Being a blank with button 0, it can be read
// like any other entry: it types nothing and names no key to show pressed.
constexpr ScanEntry kNoEntry = {"", "", K::Blank, 0};

using P = KeyPicture;

// button, position, lower, upper, left, top, width, height, hint, picture,
// picture width, height, left (-1 centred), hint shown
constexpr std::array<KeyButtonInfo, kButtonCount> kKeyGrid = {{
    {1, 1, "a", "A", 88, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {2, 2, "z", "Z", 128, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {3, 3, "e", "E", 168, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {4, 4, "r", "R", 208, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {5, 5, "t", "T", 248, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {6, 6, "y", "Y", 288, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {7, 7, "u", "U", 328, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {8, 8, "i", "I", 368, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {9, 9, "o", "O", 408, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {10, 10, "p", "P", 448, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {11, 11, "^", "\xA8", 488, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {12, 12, "$", "\xA3", 528, 48, 33, 25, "", P::None, 0, 0, -1, false},
    {13, 14, "q", "Q", 96, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {14, 15, "s", "S", 136, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {15, 16, "d", "D", 176, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {16, 17, "f", "F", 216, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {17, 18, "g", "G", 256, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {18, 19, "h", "H", 296, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {19, 20, "j", "J", 336, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {20, 21, "k", "K", 376, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {21, 22, "l", "L", 416, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {22, 23, "m", "M", 456, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {23, 24, "\xF9", "%", 496, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {24, 25, "*", "\xB5", 536, 80, 33, 25, "", P::None, 0, 0, -1, false},
    {25, 27, "<", ">", 88, 112, 33, 25, "", P::None, 0, 0, -1, false},
    {26, 28, "w", "W", 128, 112, 33, 25, "", P::None, 0, 0, -1, false},
    {27, 29, "x", "X", 168, 112, 33, 25, "", P::None, 0, 0, -1, false},
    {28, 30, "c", "C", 208, 112, 33, 25, "", P::None, 0, 0, -1, false},
    {29, 31, "v", "V", 248, 112, 33, 25, "", P::None, 0, 0, -1, false},
    {30, 32, "b", "B", 288, 112, 33, 25, "", P::None, 0, 0, -1, false},
    {31, 33, "n", "N", 328, 112, 33, 25, "", P::None, 0, 0, -1, false},
    {32, 34, ",", "?", 368, 112, 33, 25, "", P::None, 0, 0, -1, false},
    {33, 35, ";", ".", 408, 112, 33, 25, "", P::None, 0, 0, -1, false},
    {34, 36, ":", "/", 448, 112, 33, 25, "", P::None, 0, 0, -1, false},
    {35, 37, "!", "\xA7", 488, 112, 33, 25, "", P::None, 0, 0, -1, false},
    {36, 39, "\xB2", "\xB2", 40, 16, 33, 25, "", P::None, 0, 0, -1, false},
    // A lone "&" would mark an accelerator; doubled, it is drawn as one "&".
    {37, 40, "&&", "1", 80, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {38, 41, "\xE9", "2", 120, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {39, 42, "\"", "3", 160, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {40, 43, "'", "4", 200, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {41, 44, "(", "5", 240, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {42, 45, "-", "6", 280, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {43, 46, "\xE8", "7", 320, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {44, 47, "_", "8", 360, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {45, 48, "\xE7", "9", 400, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {46, 49, "\xE0", "0", 440, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {47, 50, ")", "\xB0", 480, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {48, 51, "=", "+", 520, 16, 33, 25, "", P::None, 0, 0, -1, false},
    {49, 53, "", "", 560, 16, 57, 25, "effacer", P::LeftArrow, 30, 15, 5, true},
    {50, 54, "", "", 576, 48, 41, 57, "retour charriot (\xE0 la ligne)", P::ReturnArrow, 30, 20,
     -1, true},
    {51, 55, "", "", 528, 112, 89, 25, "majuscules/minuscules", P::HollowUpArrow, 15, 15, 10,
     true},
    {52, 56, "", "", 168, 144, 313, 25, "espace", P::None, 0, 0, -1, true},
    {53, 57, "", "", 40, 144, 49, 25, "Caps Lock", P::Padlock, 15, 15, 5, true},
    {54, 60, "", "", 8, 48, 25, 25, "", P::Ball, 15, 15, -1, false},
    {55, 61, "", "", 8, 80, 25, 25, "", P::Ball, 15, 15, -1, false},
    {56, 62, "", "", 8, 112, 25, 25, "", P::Ball, 15, 15, -1, false},
    {57, 63, "", "", 8, 144, 25, 25, "", P::Ball, 15, 15, -1, false},
    {58, 64, "", "", 8, 16, 25, 25, "", P::Ball, 15, 15, -1, false},
    {59, 58, "", "", 40, 192, 81, 22, "", P::BrowseCursor, 30, 15, -1, false},
}};

// In selector order, not top to bottom: "ligne 5" is the row of digits, drawn highest at 16.
// Neighbouring rows share a blank, so 13 both ends the first row and starts the second. That works
// because a jump depends on the position reached, not the one left: stepping from 12 reaches 13
// and goes to 60, while a scan standing on 13 steps to 14, the first key of its row.
constexpr std::array<RowInfo, 5> kRows = {{
    {60, 54, 48, 0, 1, 12, 13, "Images\\Cache3.bmp"},
    {61, 55, 80, 13, 14, 25, 26, "Images\\Cache4.bmp"},
    {62, 56, 112, 26, 27, 37, 38, "Images\\Cache5.bmp"},
    {63, 57, 144, 52, 53, 58, 59, "Images\\Cache6.bmp"},
    {64, 58, 16, 38, 39, 51, 52, "Images\\Cache2.bmp"},
}};

// The blank before the first row wraps to the rest blank; every other blank ends a
// row and sends the scan back to the row selectors.
constexpr std::array<ScanJump, 6> kScanJumps = {{
    {0, 59}, {13, 60}, {26, 60}, {38, 60}, {52, 60}, {59, 60},
}};

// Both ends of a range are included, and the three ranges cover 0 to 64 with no gap or overlap.
// The blanks count too: 52 belongs to the character keys' phase and 59 to the commands'.
constexpr std::array<PhaseRange, 3> kPhases = {{
    {0, 52, "Faux"},
    {53, 59, "Rien"},
    {60, 64, "Vrai"},
}};

} // namespace

// Each KeyLayout copies this list and replaces only the texts of its character entries, so a
// position, kind or button changed here changes in both layouts. The number of character entries
// (12, 12, 11 and 13 in the four rows) must stay equal to kCharacterKeyCount, since the layouts
// fill arrays of that size in list order without a bounds check.
const std::array<ScanEntry, kScanCount>& scanList() { return kScanList; }

const ScanEntry& entryAt(int position) {
    // Tested before the cast, which would turn -1 into a huge index.
    if (position < 0 || position >= kScanCount)
        return kNoEntry;
    return kScanList[static_cast<std::size_t>(position)];
}

const std::array<KeyButtonInfo, kButtonCount>& keyGrid() { return kKeyGrid; }

// Relies on the grid being listed in button order, button n at index n - 1.
const KeyButtonInfo& keyButton(int button) {
    // Unlike entryAt, a number out of range gets a real key: 0 or less gives button 1, and one too
    // high gives the last key. A caller that must tell these apart checks the number first.
    return kKeyGrid[static_cast<std::size_t>(std::clamp(button, 1, kButtonCount) - 1)];
}

const std::array<RowInfo, 5>& rows() { return kRows; }

// Null for a position that is not one of the five selectors, which is how ScanCycle::step knows
// that there is no mask to load. "mots" has no row here, so step tests for it separately.
const RowInfo* rowOfSelector(int position) {
    for (const RowInfo& row : kRows) {
        if (row.selector == position)
            return &row;
    }
    return nullptr;
}

std::span<const ScanJump> scanJumps() { return kScanJumps; }

// Makes one jump and does not follow it further: after "ligne 5" (64) the scan wraps to 0, which
// gives 59, and stays there for a step although 59 has a jump of its own. The next step reaches
// 60, which has none and comes back unchanged. Following jumps to the end would skip the rest
// blank, where ScanCycle counts its rounds.
int jumpFrom(int position) {
    for (const ScanJump& jump : kScanJumps) {
        if (jump.from == position)
            return jump.to;
    }
    return position;
}

std::span<const PhaseRange> phaseRanges() { return kPhases; }

// ScanCycle::move asks about the position reached before any jump, so the phase can lag behind the
// position for a step: from 12 the scan reaches 13, records "Faux" and lands on 60, and only the
// step to 61 records "Vrai".
std::string_view phaseOf(int position) {
    for (const PhaseRange& range : kPhases) {
        if (position >= range.first && position <= range.last)
            return range.phase;
    }
    // Outside 0 to 64, which includes the position of "lire", the phase is empty.
    return {};
}

bool isRowSelector(int position) { return rowOfSelector(position) != nullptr; }

// A key counts as covered when its centre lies in the mask area, so one that the edge merely clips
// is decided by its middle. A button out of range is answered for the key that keyButton clamps it
// to.
bool maskCovers(int button) {
    const KeyButtonInfo& key = keyButton(button);
    // Whole-number halves: button 1, at 88, 48 and 33 by 25, has its centre at 104, 60.
    const int x = key.left + key.width / 2;
    const int y = key.top + key.height / 2;
    // The left and top edges belong to the area, the right and bottom ones do not.
    return x >= kMaskArea.left && x < kMaskArea.left + kMaskArea.width && y >= kMaskArea.top &&
           y < kMaskArea.top + kMaskArea.height;
}

} // namespace letrano::scan
