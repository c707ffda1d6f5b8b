// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/ScanTables.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace letrano::scan {

// The texts that the 48 character keys carry and type, and what follows from them:
// the captions, the letters whose key alternates case, the dead key and the vowels it
// composes. The scan list's shape (blanks, commands, row selectors, buttons) is the
// same in every layout; only the character entries differ.
class KeyLayout {
public:
    struct KeyTexts {
        std::string_view lower;
        std::string_view upper;
    };

    // The first layout: the French AZERTY keyboard.
    static const KeyLayout& azerty();
    // The same keys holding the letters and signs in order of French frequency.
    static const KeyLayout& frequency();
    // The frequency keyboard's page of signs, brought up by its signs key.
    static const KeyLayout& frequencySigns();
    // A letters' page of the frequency keyboard's texts, `byReach` giving them in the
    // order the scan reaches their keys: the first on the cheapest key.
    static KeyLayout lettersByReach(const std::array<KeyTexts, kCharacterKeyCount>& byReach);

    const ScanEntry& entry(int position) const; // -1 and beyond the list: an empty blank
    const std::string& lowerCaption(int button) const;
    const std::string& upperCaption(int button) const;
    bool isLetter(int position) const;
    int deadKeyButton() const { return m_deadKeyButton; } // 0: none
    // The key that turns to the other page, and that page; 0 and none on one page.
    int pageKeyButton() const { return m_pageKeyButton; }
    const KeyLayout* otherPage() const;
    // The vowel that the pending dead key composes with the key at `position`.
    std::optional<std::string_view> circumflex(int position) const;
    std::optional<std::string_view> diaeresis(int position) const;
    // The scan steps from the rest blank that typing `small` takes with these keys:
    // to its row selector, then along the row, and the dead key first where it
    // composes the letter; none when no key types it.
    std::optional<int> stepsToType(std::string_view small) const;
    // The vowel that it composes with a key's small letter, wherever the key is.
    static std::optional<std::string_view> circumflexOf(std::string_view small);
    static std::optional<std::string_view> diaeresisOf(std::string_view small);

private:
    enum class DeadKey { Composes, None };
    // `keys` gives the texts of the character entries in list order; "^" is the dead
    // key where one composes.
    KeyLayout(const std::array<KeyTexts, kCharacterKeyCount>& keys, DeadKey deadKey);

    std::array<ScanEntry, kScanCount> m_entries;
    std::array<std::string, kCharacterKeyCount> m_lowerCaptions;
    std::array<std::string, kCharacterKeyCount> m_upperCaptions;
    int m_deadKeyButton = 0;
    int m_pageKeyButton = 0;
    bool m_signsKey = false; // its page key brings the signs up, not the letters back
};

} // namespace letrano::scan
