// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/LetterStrip.h"

#include "notepad/Cp1252.h"

namespace letrano::scan {

// Builds the capitals once, in the order of the small letters, so one index serves both lists.
// Changing case byte by byte relies on single-byte Windows-1252 text.
LetterStrip::LetterStrip(std::vector<std::string> small) : letters(std::move(small)) {
    for (const std::string& letter : letters) {
        std::string capital = letter;
        for (char& byte : capital)
            byte = notepad::cp1252Upper(byte);
        capitals.push_back(std::move(capital));
    }
}

} // namespace letrano::scan
