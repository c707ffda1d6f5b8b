// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "look/Colour.h"

#include <array>
#include <string_view>

namespace letrano::look {

// A choice of "Couleurs": the colours the window's parts are drawn in.
struct Scheme {
    std::string_view name;     // as the settings file stores it
    const char* menuItem;      // the item of "Couleurs" that chooses it
    const char* caption;
    bool classic;              // the window's own colours, drawn as they always were
    Colour face;               // a key
    Colour letter;             // a key's caption
    Colour highlightFace;      // the key the scan highlights
    Colour highlightLetter;
    // A frame this many pixels wide (at 100 %) around the highlighted key, none for 0.
    int highlightFrame;
    Colour frame;
    Colour background;         // the window, the keyboard panel and the strips
    Colour text;               // labels and menus on the background
    Colour notepadBase;
    Colour notepadText;
    Colour restZone;           // the mouse rest zone and its caption
    Colour restZoneText;
    Colour restZoneLit;        // once the pointer went over it
    Colour restZoneLitText;
};

inline constexpr std::size_t kClassicScheme = 0;

// The classic look first, then the high-contrast schemes for people who see poorly.
inline constexpr std::array<Scheme, 4> kSchemes = {{
    {.name = "classiques", .menuItem = "Classiques1", .caption = "Classiques", .classic = true,
     .face = {191, 205, 219}, .letter = {0, 0, 128},
     .highlightFace = {191, 205, 219}, .highlightLetter = {255, 0, 255},
     .highlightFrame = 0, .frame = {0, 0, 0},
     .background = {212, 208, 200}, .text = {0, 0, 0},
     .notepadBase = {255, 255, 255}, .notepadText = {0, 0, 0},
     .restZone = {212, 208, 200}, .restZoneText = {0, 0, 0},
     .restZoneLit = {255, 255, 0}, .restZoneLitText = {0, 0, 0}},
    // The highlighted key turns yellow as a whole, its letter black.
    {.name = "jaune-sur-noir", .menuItem = "Jaunesurnoir1", .caption = "Jaune sur noir",
     .classic = false, .face = {0, 0, 0}, .letter = {255, 255, 0},
     .highlightFace = {255, 255, 0}, .highlightLetter = {0, 0, 0},
     .highlightFrame = 0, .frame = {255, 255, 0},
     .background = {0, 0, 0}, .text = {255, 255, 0},
     .notepadBase = {0, 0, 0}, .notepadText = {255, 255, 0},
     .restZone = {0, 0, 0}, .restZoneText = {255, 255, 0},
     .restZoneLit = {255, 255, 0}, .restZoneLitText = {0, 0, 0}},
    // The highlighted key keeps its black face inside a thick yellow frame, its letter
    // yellow.
    {.name = "blanc-sur-noir", .menuItem = "Blancsurnoir1", .caption = "Blanc sur noir",
     .classic = false, .face = {0, 0, 0}, .letter = {255, 255, 255},
     .highlightFace = {0, 0, 0}, .highlightLetter = {255, 255, 0},
     .highlightFrame = 4, .frame = {255, 255, 0},
     .background = {0, 0, 0}, .text = {255, 255, 255},
     .notepadBase = {0, 0, 0}, .notepadText = {255, 255, 255},
     .restZone = {0, 0, 0}, .restZoneText = {255, 255, 255},
     .restZoneLit = {255, 255, 0}, .restZoneLitText = {0, 0, 0}},
    // The highlighted key turns navy as a whole, its letter white.
    {.name = "noir-sur-blanc", .menuItem = "Noirsurblanc1", .caption = "Noir sur blanc",
     .classic = false, .face = {255, 255, 255}, .letter = {0, 0, 0},
     .highlightFace = {0, 0, 128}, .highlightLetter = {255, 255, 255},
     .highlightFrame = 0, .frame = {0, 0, 128},
     .background = {255, 255, 255}, .text = {0, 0, 0},
     .notepadBase = {255, 255, 255}, .notepadText = {0, 0, 0},
     .restZone = {255, 255, 255}, .restZoneText = {0, 0, 0},
     .restZoneLit = {0, 0, 128}, .restZoneLitText = {255, 255, 255}},
}};

} // namespace letrano::look
