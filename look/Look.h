// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "look/Schemes.h"

#include <optional>
#include <string>
#include <string_view>

namespace letrano::look {

// "Taille", in percent of the window's first size.
inline constexpr int kSmallestScale = 100;
inline constexpr int kLargestScale = 300;
inline constexpr int kScaleStep = 25;

// How large the window's parts are drawn and in which colours. At the defaults the
// window is drawn as it always was.
struct Look {
    int scale = kSmallestScale;
    // "Adapter à la fenêtre": the parts grow with the window, whatever the scale says.
    bool fitWindow = false;
    std::size_t scheme = kClassicScheme;

    bool operator==(const Look&) const = default;
    bool isDefault() const { return *this == Look{}; }
    const Scheme& colours() const { return kSchemes[scheme]; }
    // The scheme's name as the settings file stores it.
    std::string schemeName() const { return std::string(colours().name); }
};

// A stored scale brought to the nearest step of "Taille".
int stepScale(int percent);

// The look that stored values describe: an unknown scheme is the classic one.
Look storedLook(int scale, bool fitWindow, const std::optional<std::string>& scheme);

// The look after a click on `item` of the "Affichage" menu, nothing when `item` is not
// one of its items.
std::optional<Look> lookAfter(const Look& now, std::string_view item);

// The item of "Taille" for a scale: "N1001" for 100 %, as captions that start with a
// digit are named; and its caption, "100 %".
std::string scaleItem(int scale);
std::string scaleCaption(int scale);

// The item "Adapter à la fenêtre".
inline constexpr std::string_view kFitWindowItem = "Adapterlafentre1";

// How long a scan step lasts, as the window shows it beside "Balayage": "1,0 s par pas".
std::string stepTimeText(int intervalMs);

} // namespace letrano::look
