// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/ScanCycle.h"

#include "core/Failure.h"

#include <algorithm>
#include <array>
#include <utility>

namespace letrano::scan {

ScanCycle::ScanCycle(KeyboardState& keyboard, const ScanOptions& options, ScanTimers& timers,
                     MaskPictureLoader& masks)
    : m_keyboard(keyboard), m_options(options), m_timers(timers), m_masks(masks) {}

void ScanCycle::Timer1Timer() {
    if (!m_options.contacteur.stepScanning)
        step();
}

void ScanCycle::step() {
    const int from = m_keyboard.position;
    move();
    keepPace(from);

    std::optional<std::string> failure;
    if (const RowInfo* row = rowOfSelector(m_keyboard.position); row && m_options.cacheClavier)
        failure = loadMask(std::string(row->maskPicture));

    // A failed mask load does not stop the step: the highlight must always show the
    // entry that a press acts on.
    if (const int button = m_keyboard.entry(m_keyboard.position).button; button != 0)
        m_keyboard.pressButton(button);
    const int down = m_keyboard.downButton;
    m_keyboard.fuchsiaKey = down >= 1 && down <= kCharacterKeyCount ? down : 0;
    m_timers.timer2.setEnabled(m_options.alternance);
    m_keyboard.rowSelectorShown = isRowSelector(m_keyboard.position) ||
                                  m_keyboard.position == kWordsSelector ||
                                  m_keyboard.position == kLettersSelector ||
                                  m_keyboard.position == kPhrasesSelector;

    if (failure)
        throw Failure(*failure);
}

namespace {

// The strips the scan offers before "ligne 1", in this order, each while it holds
// something: the words first, since one of them writes the most at once; the ready
// phrases last, before the rows.
constexpr std::array<int, 3> kStripSelectors = {kWordsSelector, kLettersSelector,
                                                kPhrasesSelector};

bool offers(const KeyboardState& keyboard, int selector) {
    return keyboard.entry(selector).kind != EntryKind::Blank;
}

// The first strip selector after `from` (the rest blank, or a selector passed by) that
// offers something, else "ligne 1".
int stripAfter(const KeyboardState& keyboard, int from) {
    auto next = std::find(kStripSelectors.begin(), kStripSelectors.end(), from);
    next = next == kStripSelectors.end() ? kStripSelectors.begin() : next + 1;
    for (; next != kStripSelectors.end(); ++next) {
        if (offers(keyboard, *next))
            return *next;
    }
    return kFirstRowSelector;
}

} // namespace

void ScanCycle::move() {
    const WordStrip& strip = m_keyboard.strip;
    const LetterStrip& letters = m_keyboard.letters;
    const int from = m_keyboard.position;
    const bool wordsEntered = std::exchange(m_keyboard.strip.entered, false);
    const bool lettersEntered = std::exchange(m_keyboard.letters.entered, false);
    // The page of phrases holds the scan until one of its entries is chosen.
    if (const PhrasePage& page = m_keyboard.phrasePage; page.up) {
        m_keyboard.position = page.after(page.holds(from) ? from : kFirstPageItem - 1);
        m_keyboard.phase = phaseOf(kRestBlank);
        return;
    }
    // "envoyer" follows "lire", and "vers" follows "envoyer".
    if (m_keyboard.sendKeysShown && (from == kReadEntry || from == kSendEntry)) {
        m_keyboard.position = from == kReadEntry ? kSendEntry : kToEntry;
        m_keyboard.phase = phaseOf(kRestBlank);
        return;
    }
    if (from >= kWordsSelector) {
        // A strip's items follow its selector once it is pressed; after the last one the
        // scan goes on to "ligne 1" as after a row. A selector passed by leads to the
        // next strip, or to "ligne 1".
        const int next = from + 1;
        if ((from == kWordsSelector && wordsEntered && !strip.empty()) ||
            (from > kWordsSelector && strip.holds(next))) {
            m_keyboard.position = next;
            m_keyboard.phase = kWordPhase;
        } else if ((from == kLettersSelector && lettersEntered && !letters.empty()) ||
                   (from > kLettersSelector && letters.holds(next))) {
            m_keyboard.position = next;
            m_keyboard.phase = kLetterPhase;
        } else {
            const bool selector =
                from == kWordsSelector || from == kLettersSelector || from == kPhrasesSelector;
            m_keyboard.position = selector ? stripAfter(m_keyboard, from) : kFirstRowSelector;
            m_keyboard.phase = phaseOf(kFirstRowSelector);
        }
        return;
    }
    const int reached = from < kScanCount - 1 ? from + 1 : 0;
    m_keyboard.phase = phaseOf(reached);
    m_keyboard.position = jumpFrom(reached);
    if (from == kBrowseEntry && m_keyboard.readKeyShown)
        m_keyboard.position = kReadEntry;
    else if (from == kBrowseEntry && m_keyboard.sendKeysShown)
        m_keyboard.position = kSendEntry;
    // On the page of destinations a row's keys without one are passed by.
    while (m_keyboard.destinations.up && m_keyboard.position < kCommandRowBlank &&
           m_keyboard.entry(m_keyboard.position).kind == EntryKind::Blank &&
           m_keyboard.layout->entry(m_keyboard.position).kind == EntryKind::Character)
        m_keyboard.position = jumpFrom(m_keyboard.position + 1);
    // While a strip offers something, its selector comes first in the idle cycle.
    if (from == kRestBlank)
        m_keyboard.position = stripAfter(m_keyboard, kRestBlank);
}

void ScanCycle::keepPace(int from) {
    const SwitchSettings& settings = m_options.contacteur;
    const int at = m_keyboard.position;
    const bool rowEntered = std::any_of(rows().begin(), rows().end(), [&](const RowInfo& row) {
        return from == row.rowStart && at == row.firstKey;
    });
    const bool firstItem = at == kFirstRowSelector || rowEntered ||
                           (from == kWordsSelector && at == kFirstWord) ||
                           (from == kLettersSelector && at == kFirstLetter) ||
                           (at == kFirstPageItem && !m_keyboard.phrasePage.holds(from));
    if (firstItem)
        m_timers.timer1.postpone(settings.firstItemWaitMs);

    // A round ends as the scan leaves the last row selector for the rest blank.
    if (from != kScanCount - 1 || at != kRestBlank || settings.pauseAfterRounds == 0)
        return;
    if (++m_rounds >= settings.pauseAfterRounds) {
        m_resting = true;
        m_timers.timer1.setEnabled(false);
    }
}

bool ScanCycle::switchPressed() {
    m_rounds = 0;
    if (!m_resting)
        return false;
    m_resting = false;
    m_timers.timer1.setEnabled(true);
    return true;
}

void ScanCycle::switchSettingsChanged() { switchPressed(); }

std::optional<std::string> ScanCycle::loadMask(const std::string& picture) {
    try {
        m_keyboard.maskPicture = m_masks.loadShared(picture);
        m_failures.loaded(picture);
    } catch (const Failure& failure) {
        if (m_failures.failed(picture))
            return failure.what();
    }
    return std::nullopt;
}

} // namespace letrano::scan
