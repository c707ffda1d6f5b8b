// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/FrequencyKeys.h"
#include "scan/ScanTables.h"

#include <array>
#include <string>
#include <vector>

namespace letrano::scan {

// "envoyer" and "vers", the keys that write into other applications: while the option
// is ticked the scan reaches them after "parcours" (and "lire"), as the command row's
// last entries. Their positions and buttons run on after the probable letters'.
inline constexpr int kSendEntry = 84;
inline constexpr int kToEntry = 85;
inline constexpr int kSendButton = 79;
inline constexpr int kToButton = 80;
inline constexpr const char* kSendCommand = "envoyer";
inline constexpr const char* kToCommand = "vers";

// The page of destinations that "vers" brings up in place of the character keys: two
// destinations to a key row, each drawn across half of it so that its name can be
// read, in the rows' scan order; the last key, "abc", brings the keys back, as on the page
// of signs.
inline constexpr std::array<int, 8> kDestinationButtons = {1, 7, 13, 19, 25, 31, 36, 42};
inline constexpr int kBackButton = kCharacterKeyCount;

struct DestinationPage {
    bool up = false;
    // The destinations' names in the notepad's character set, as the keys show them.
    std::vector<std::string> names;

    // The destination a button shows, or -1.
    int indexOf(int button) const {
        for (std::size_t i = 0; i < kDestinationButtons.size() && i < names.size(); ++i) {
            if (kDestinationButtons[i] == button)
                return static_cast<int>(i);
        }
        return -1;
    }
};

} // namespace letrano::scan
