// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace letrano::scan {

// What a change added to the text before the insertion point. It keeps only that
// text's end: enough to tell that a change did nothing but add to it.
class TextGrowth {
public:
    void remember(std::string_view before);
    // The bytes added since `remember`, or nothing when the change did more than add.
    std::optional<std::string_view> added(std::string_view before) const;

private:
    std::string m_tail;
    std::size_t m_size = 0;
};

} // namespace letrano::scan
