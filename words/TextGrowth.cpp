// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/TextGrowth.h"

#include <algorithm>

namespace letrano::scan {

namespace {

constexpr std::size_t kTailLength = 64;

} // namespace

void TextGrowth::remember(std::string_view before) {
    m_size = before.size();
    m_tail = before.substr(before.size() - std::min(before.size(), kTailLength));
}

std::optional<std::string_view> TextGrowth::added(std::string_view before) const {
    // Text of the same length or shorter is refused, so a returned view is never empty and both
    // cuts below stay in range.
    if (before.size() <= m_size)
        return std::nullopt;
    // With 100 bytes remembered, bytes 36 to 99 must match; what follows byte 99 is returned.
    const std::size_t tailStart = m_size - m_tail.size();
    if (before.substr(tailStart, m_tail.size()) != m_tail)
        return std::nullopt;
    return before.substr(m_size);
}

} // namespace letrano::scan
