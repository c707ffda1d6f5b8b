// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::scan {

// The words the strip showed for the word being typed. A user who typed on rather than
// choose one likely did not want it, so once more letters are typed others come first.
class PassedWords {
public:
    // Whether `word` was shown while fewer of the letters `typed`, begun at `start` in
    // `before`, were typed.
    bool passed(std::string_view before, std::size_t start, std::string_view typed,
                std::string_view word) const;
    // How many words `passed` may put back: what to ask for besides.
    std::size_t count() const { return m_shown.size(); }
    // The strip now shows `words` for `typed`, begun at `start` in `before`.
    void shown(std::string_view before, std::size_t start, std::string_view typed,
               const std::vector<std::string>& words);
    void clear() { m_shown.clear(); }

private:
    struct Shown {
        std::string typed;
        std::string word; // in small letters
    };
    bool sameWord(std::string_view before, std::size_t start) const;

    std::size_t m_start = 0;
    // The bytes before the word's start, to tell another word begun at the same place.
    std::string m_lead;
    std::vector<Shown> m_shown;
};

} // namespace letrano::scan
