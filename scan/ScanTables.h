// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string_view>

// The scanning keyboard's fixed data: the scan list of the first layout, the key
// grid, the row jumps and the mask pictures (KeyLayout gives the texts of the
// character keys in each layout).
// Texts are Windows-1252 bytes, like the notepad's text.
namespace letrano::scan {

enum class EntryKind {
    Blank, Character, Command, RowSelector, WordSelector, Word, LetterSelector, Letter,
    PhraseSelector, PageItem
};

struct ScanEntry {
    std::string_view lower;
    std::string_view upper;
    EntryKind kind;
    int button; // the SpeedButton number that shows the entry, 0 for none
};

inline constexpr int kScanCount = 65;
inline constexpr int kNoPosition = -1;
inline constexpr int kButtonCount = 59;
inline constexpr int kCharacterKeyCount = 48;

// Positions the scan and the switch press name.
inline constexpr int kFirstCommand = 53; // "effacer"
inline constexpr int kLastResettable = 57; // "verrou": a choice up to here returns the scan
inline constexpr int kRestBlank = 59;      // the blank before "ligne 1"
inline constexpr int kFirstRowSelector = 60;
inline constexpr int kCommandRowBlank = 52; // the blank before the commands
inline constexpr int kEraseButton = 49;
inline constexpr int kBrowseButton = 59;

const std::array<ScanEntry, kScanCount>& scanList();
const ScanEntry& entryAt(int position); // position -1 gives an empty blank

enum class KeyPicture { None, LeftArrow, ReturnArrow, HollowUpArrow, Padlock, Ball, BrowseCursor };

struct KeyButtonInfo {
    int button;
    int position;
    std::string_view lowerCaption;
    std::string_view upperCaption;
    int left, top, width, height; // within the keyboard panel
    std::string_view hint;
    KeyPicture picture;
    int pictureWidth, pictureHeight; // one state of the four-state strip
    int pictureLeft;                 // distance from the left edge, -1 when centred
    bool showsHint;
};

const std::array<KeyButtonInfo, kButtonCount>& keyGrid();
const KeyButtonInfo& keyButton(int button); // 1 to 59

struct RowInfo {
    int selector;    // scan position of "ligne N"
    int button;      // its SpeedButton
    int screenTop;   // top of the screen row within the panel
    int rowStart;    // the blank the scan jumps to when the row is chosen
    int firstKey, lastKey;
    int endBlank;    // the blank after the row, which sends the scan back
    std::string_view maskPicture;
};

const std::array<RowInfo, 5>& rows();
const RowInfo* rowOfSelector(int position);

// Where a scan step lands on a position that it does not keep.
struct ScanJump {
    int from;
    int to;
};
std::span<const ScanJump> scanJumps();
int jumpFrom(int position);

struct PhaseRange {
    int first, last;
    std::string_view phase;
};
std::span<const PhaseRange> phaseRanges();
std::string_view phaseOf(int position);

bool isRowSelector(int position);

struct PanelRect {
    int left, top, width, height;
};
// The mask picture's place on the keyboard panel: it lies in front of the key rows.
inline constexpr PanelRect kMaskArea = {36, 8, 584, 166};
// Whether the mask, while shown, takes a press aimed at this key.
bool maskCovers(int button);

} // namespace letrano::scan
