// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/KeyLayout.h"
#include "scan/KeyboardState.h"
#include "tools/rate/TextToType.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::rate {

// The row whose selector leads to the key or command at `position`.
const scan::RowInfo& rowHolding(int position);

// One way to type a character with the keys, from a case: the keys and commands to
// press in order ("^" then "a"; "¨", "maj/min" then "e"), the case it leaves, and its
// scan steps.
struct KeyWay {
    scan::CaseMode from;
    scan::CaseMode to;
    std::vector<int> positions;
    int steps = 0;
};

// The first character of the cheapest way along a text, and what the whole way costs.
struct KeyPlan {
    int steps = 0;
    // The case change it may need, then the character's keys; empty when it is put in
    // directly.
    std::vector<int> firstPositions;
};

// Where a perfect user finds every key of a layout and what each costs. A press on a
// key or command brings the scan back to the rest blank, so every key costs the same
// steps each time: to its row selector, past "mots" and "lettres" while they are
// offered, then along its row.
class KeyPaths {
public:
    // `stripsBefore`: the strips' selectors the scan shows before "ligne 1".
    KeyPaths(const scan::KeyLayout& layout, int stripsBefore);
    // The layout's keys were laid out anew ("Clavier adaptatif"): the ways follow them.
    void layoutChanged();

    int stepsTo(int position) const;
    int erasePosition() const { return m_erase; }
    // The ways to type the character `unit` (one byte, or CR LF); none: not typable.
    const std::vector<KeyWay>& waysFor(std::string_view unit) const;

    // The cheapest keys for text.bytes from `from` to `to` starting in `mode`, whatever
    // case they end in. A character no key types, or one standing for another, is put
    // in directly at no cost.
    KeyPlan cheapest(const TextToType& text, std::size_t from, std::size_t to,
                     scan::CaseMode mode) const;

private:
    int commandPosition(std::string_view name) const;
    void addWay(std::string_view unit, scan::CaseMode from, scan::CaseMode to,
                std::vector<int> positions);

    const scan::KeyLayout& m_layout;
    int m_stripsBefore;
    int m_erase;
    int m_capitals;
    int m_smallLetters;
    std::array<std::vector<KeyWay>, 256> m_byteWays;
    std::vector<KeyWay> m_lineBreakWays;
};

} // namespace letrano::rate
