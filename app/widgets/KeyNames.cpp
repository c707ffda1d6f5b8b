// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/KeyNames.h"

#include "notepad/Cp1252.h"
#include "scan/ReadKey.h"
#include "scan/PhraseKeys.h"
#include "scan/SendKeys.h"
#include "voice/SpokenNames.h"

#include <string_view>

namespace letrano::app {

// Finds the name a key is announced by: a character key goes from the caption it shows now to the
// text typed, then through typedTextName, while a command key's name depends on its number alone.
std::string characterKeyName(const scan::KeyboardState& keyboard, int button) {
    // A caption may stand for its text ("&&" for "&", a raised dot for the space); the
    // layout knows which text each of its captions shows.
    const scan::KeyLayout& layout = *keyboard.layout;
    const scan::ScanEntry& entry = layout.entry(scan::keyButton(button).position);
    const std::string& caption = keyboard.caption(button);
    std::string_view typed = caption;
    // The lower case is tried first, so it wins where both captions are alike. A caption that
    // matches neither is named by its own text.
    if (caption == layout.lowerCaption(button))
        typed = entry.lower;
    else if (caption == layout.upperCaption(button))
        typed = entry.upper;
    return typedTextName(typed);
}

std::string typedTextName(std::string_view typed) {
    // The size test comes first, so an empty text never has its first byte read. In Windows-1252
    // "é" is one byte and passes; "12" goes to spokenName.
    const bool itself = typed.size() == 1 && (notepad::cp1252IsLetter(typed[0]) ||
                                               (typed[0] >= '0' && typed[0] <= '9'));
    return itself ? notepad::cp1252ToUtf8(typed) : scan::spokenName(typed);
}

std::string commandKeyName(int button) {
    if (button == scan::kReadButton)
        return scan::spokenName(scan::kReadCommand);
    if (button == scan::kSendButton)
        return scan::spokenName(scan::kSendCommand);
    if (button == scan::kToButton)
        return scan::spokenName(scan::kToCommand);
    if (button == scan::kPhrasesButton)
        return scan::spokenName(scan::kPhrasesSelectorText);
    // The four keys tested above never reach this table lookup.
    return scan::spokenName(scan::entryAt(scan::keyButton(button).position).lower);
}

} // namespace letrano::app
