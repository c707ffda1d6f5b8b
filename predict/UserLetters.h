// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace letrano::predict {

// What the character model learns of this user: which character followed which short
// context in the words the user finished, counted from the text they keep (the last
// kKeptBytes of them), which is also what their file holds.
class UserLetters {
public:
    static constexpr std::size_t kKeptBytes = 32 * 1024;
    // The longest context counted, as the model's file counts them.
    static constexpr std::size_t kContext = 4;
    using Following = std::vector<std::pair<unsigned char, std::uint32_t>>;

    // Counts text's characters from `from` on, each after the characters before it
    // (text being all of the text before the caret, which starts after a line break),
    // and keeps them.
    void learn(std::string_view text, std::size_t from);
    // What followed `context` (at most kContext characters; a leading line break for
    // the start of a text), by character; empty when nothing did.
    std::span<const std::pair<unsigned char, std::uint32_t>> after(std::string_view context) const;
    bool empty() const { return m_kept.empty(); }

    // The file: the text kept, in Windows-1252, as it was learnt.
    const std::string& serialize() const { return m_kept; }
    // Any bytes read back: a damaged file gives what text it holds.
    static UserLetters parse(std::string_view bytes);

private:
    void count(std::string_view text, std::size_t from);

    std::string m_kept;
    std::unordered_map<std::string, Following> m_following;
};

} // namespace letrano::predict
