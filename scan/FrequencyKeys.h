// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/KeyLayout.h"

#include <array>
#include <string_view>

// The frequency keyboard's two pages of texts, in the order a user reaches the keys
// (KeyLayout puts them on the keys): its letters, and the page of signs that one of
// its keys brings up for one character.
namespace letrano::scan {

// The key that brings the page of signs up, and the one at its place on that page
// that brings the letters back; either types nothing.
inline constexpr std::string_view kSignsKey = "signes";
inline constexpr std::string_view kLettersKey = "abc";

extern const std::array<KeyLayout::KeyTexts, kCharacterKeyCount> kFrequencyLetters;
// Every other sign of Windows-1252 that French writing uses, and the French letters
// the letters' page lacks; the letters key goes in at the signs key's place.
extern const std::array<KeyLayout::KeyTexts, kCharacterKeyCount - 1> kFrequencySigns;

} // namespace letrano::scan
