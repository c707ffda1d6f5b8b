// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "masks/Bitmap.h"
#include "scan/KeyLayout.h"
#include "scan/LetterStrip.h"
#include "scan/PhraseKeys.h"
#include "scan/ReadKey.h"
#include "scan/ScanTables.h"
#include "scan/SendKeys.h"
#include "scan/WordStrip.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::scan {

enum class CaseMode { Lower, Upper };

// What the keyboard shows and the scan acts on: the position held by both scan
// boxes, the case, the key shown pressed, the captions and colours of the keys,
// the phase label, the mask, and the flags that a switch press consumes.
struct KeyboardState {
    KeyboardState();

    int position = kNoPosition;
    CaseMode caseMode = CaseMode::Lower;
    int downButton = 0;  // the one key shown pressed, 0 before any
    int fuchsiaKey = 0;  // the character key drawn in fuchsia, 0 for none
    std::array<std::string, kCharacterKeyCount> captions;
    std::string phase = "Label4";
    bool rowSelectorShown = false;
    bool circumflexPending = false;
    bool diaeresisPending = false;
    bool maskVisible = true;
    std::shared_ptr<const Bitmap> maskPicture;
    const KeyLayout* layout = &KeyLayout::azerty();
    // The letters' page that the page of signs gives back: "Clavier adaptatif" lays it
    // out anew.
    const KeyLayout* lettersPage = &KeyLayout::frequency();
    WordStrip strip;
    LetterStrip letters;       // "Lettres probables"
    bool readKeyShown = false; // "lire" is in the scan
    bool sendKeysShown = false; // "envoyer" and "vers" are in the scan
    DestinationPage destinations; // "vers" shows them in place of the character keys
    bool phrasesKeyShown = false; // "phrases" is in the scan
    PhrasePage phrasePage;        // "phrases" shows it in place of the character keys

    // The entry at a position of the scan list, "mots", "lettres" and the offered words
    // and letters included.
    ScanEntry entry(int at) const;
    // The text of the current entry in the lower-case list, which names commands.
    std::string_view lowerEntry() const { return entry(position).lower; }
    std::string_view upperEntry() const { return entry(position).upper; }
    // The text the visible scan box shows.
    std::string_view shownEntry() const;
    // What the scan boxes show of the current entry: its text, the space by its name as
    // the first keyboard's key has it, for a box showing a blank would seem to show none.
    std::string_view lowerName() const { return nameOf(lowerEntry()); }
    std::string_view upperName() const { return nameOf(upperEntry()); }
    static std::string_view nameOf(std::string_view text) { return text == " " ? "espace" : text; }

    const std::string& caption(int button) const;
    void setCaption(int button, std::string_view caption);
    void setCaseCaptions(CaseMode mode);
    // The keys take the layout's texts in the current case.
    void setLayout(const KeyLayout& next);
    // The page of destinations in place of the character keys, and the keys back.
    void showDestinations(std::vector<std::string> names);
    void hideDestinations();
    // The page of groups or phrases in place of the character keys, and the keys back.
    void showPhrasePage(bool ofGroups, std::vector<std::string> items);
    void hidePhrasePage();
    // Whether the mask lies over the keys: the page of phrases is scanned without rows.
    bool maskShown() const { return maskVisible && !phrasePage.up; }

    // Shows a key pressed, which releases the one that was.
    void pressButton(int button) { downButton = button; }
    bool isDown(int button) const { return downButton == button; }
    // The dead key is recognised by being shown pressed, whatever the position.
    bool deadKeyDown() const {
        return layout->deadKeyButton() != 0 && isDown(layout->deadKeyButton());
    }
};

} // namespace letrano::scan
