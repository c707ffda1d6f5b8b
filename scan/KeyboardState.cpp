// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/KeyboardState.h"

namespace letrano::scan {

// Resolves a scan position to the entry shown there, and keeps the captions of the character keys
// in step with the page that is up. entry() tries the strips, the extra commands and the phrase
// page before the layout's own list. The captions are stored copies, so the methods that change
// page or layout set their state first and end in setCaseCaptions(); code that writes those fields
// directly must refresh them itself.
KeyboardState::KeyboardState() { setCaseCaptions(CaseMode::Lower); }

// The entry's texts are views, for strips and pages into strings held here, so they must not be
// kept past a change of those.
ScanEntry KeyboardState::entry(int at) const {
    if (at == kWordsSelector && !strip.empty())
        return {"mots", "mots", EntryKind::WordSelector, kWordsButton};
    if (strip.holds(at)) {
        const std::string& word = strip.words[static_cast<std::size_t>(at - kFirstWord)];
        return {word, word, EntryKind::Word, kFirstWordButton + (at - kFirstWord)};
    }
    // Without letters, position 75 falls through to the layout, whose list ends at 64, and comes
    // back blank; the scan step passes such a selector by.
    if (at == kLettersSelector && !letters.empty())
        return {kLettersSelectorText, kLettersSelectorText, EntryKind::LetterSelector,
                kLettersButton};
    if (letters.holds(at)) {
        // Position 78 gives index 2 and button 73.
        const auto index = static_cast<std::size_t>(at - kFirstLetter);
        return {letters.letters[index], letters.capitals[index], EntryKind::Letter,
                kFirstLetterButton + (at - kFirstLetter)};
    }
    if (at == kReadEntry && readKeyShown)
        return {kReadCommand, kReadCommand, EntryKind::Command, kReadButton};
    if (at == kPhrasesSelector && phrasesKeyShown)
        return {kPhrasesSelectorText, kPhrasesSelectorText, EntryKind::PhraseSelector,
                kPhrasesButton};
    if (phrasePage.up && phrasePage.holds(at)) {
        // "garder" and "abc" are tested first, as their positions lie past the items: 95 - 87
        // would index a ninth item.
        const std::string_view text =
            at == kKeepEntry       ? std::string_view(kKeepCommand)
            : at == kPageBackEntry ? kLettersKey
                                   : std::string_view(phrasePage.items[static_cast<std::size_t>(
                                         at - kFirstPageItem)]);
        return {text, text, EntryKind::PageItem, PhrasePage::buttonOf(at)};
    }
    if (sendKeysShown && at == kSendEntry)
        return {kSendCommand, kSendCommand, EntryKind::Command, kSendButton};
    if (sendKeysShown && at == kToEntry)
        return {kToCommand, kToCommand, EntryKind::Command, kToButton};
    const ScanEntry& key = layout->entry(at);
    // Row selectors, commands and blanks stay the layout's own while destinations are up.
    if (!destinations.up || key.kind != EntryKind::Character)
        return key;
    if (key.button == kBackButton)
        return {kLettersKey, kLettersKey, EntryKind::Character, kBackButton};
    // A key of the page that holds no destination is passed by.
    if (const int index = destinations.indexOf(key.button); index >= 0) {
        const std::string& name = destinations.names[static_cast<std::size_t>(index)];
        return {name, name, EntryKind::Character, key.button};
    }
    // ScanCycle::move() skips a position that is blank here but a character in the layout.
    return {"", "", EntryKind::Blank, 0};
}

std::string_view KeyboardState::shownEntry() const {
    return caseMode == CaseMode::Lower ? lowerEntry() : upperEntry();
}

const std::string& KeyboardState::caption(int button) const {
    static const std::string none;
    // Buttons outside 1 to 48 get a shared empty string, static so that the reference outlives the
    // call.
    if (button < 1 || button > kCharacterKeyCount)
        return none;
    return captions[static_cast<std::size_t>(button - 1)];
}

void KeyboardState::setCaption(int button, std::string_view caption) {
    if (button >= 1 && button <= kCharacterKeyCount)
        captions[static_cast<std::size_t>(button - 1)] = caption;
}

// The mode is not stored: a later refresh uses caseMode. The phrase page wins if both pages are
// up.
void KeyboardState::setCaseCaptions(CaseMode mode) {
    // The page of phrases shows them as they are written, in either case.
    if (phrasePage.up) {
        for (int button = 1; button <= kCharacterKeyCount; ++button) {
            // Button 36 finds entry 87, the first item; keys without an entry are emptied, which
            // clears the previous page's captions.
            const int at = phrasePage.entryOf(button);
            setCaption(button, at == kNoPosition ? std::string_view() : entry(at).lower);
        }
        return;
    }
    // The page of destinations shows their names in either case.
    if (destinations.up) {
        for (int button = 1; button <= kCharacterKeyCount; ++button) {
            const int index = destinations.indexOf(button);
            setCaption(button, index >= 0 ? destinations.names[static_cast<std::size_t>(index)]
                               : button == kBackButton ? kLettersKey
                                                       : std::string_view());
        }
        return;
    }
    // "²" has one caption in both cases, so rewriting every key changes nothing there.
    for (int button = 1; button <= kCharacterKeyCount; ++button)
        setCaption(button, mode == CaseMode::Lower ? layout->lowerCaption(button)
                                                   : layout->upperCaption(button));
}

void KeyboardState::showDestinations(std::vector<std::string> names) {
    destinations.names = std::move(names);
    destinations.up = true;
    setCaseCaptions(caseMode);
}

void KeyboardState::hideDestinations() {
    // Resetting first lets the refresh reach the layout's captions again.
    destinations = {};
    setCaseCaptions(caseMode);
}

void KeyboardState::showPhrasePage(bool ofGroups, std::vector<std::string> items) {
    phrasePage = {true, ofGroups, std::move(items)};
    setCaseCaptions(caseMode);
}

void KeyboardState::hidePhrasePage() {
    phrasePage = {};
    setCaseCaptions(caseMode);
}

void KeyboardState::setLayout(const KeyLayout& next) {
    // Only the address is kept, so the layout must outlive its use here.
    layout = &next;
    setCaseCaptions(caseMode);
}

} // namespace letrano::scan
