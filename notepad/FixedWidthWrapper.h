// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/LineWrapper.h"

namespace letrano::notepad {

// Wraps at a number of characters, after the last blank that fits (a blank right
// after a full line stays on it); a word longer than the width is cut. Width 0
// never wraps.
class FixedWidthWrapper final : public LineWrapper {
public:
    explicit FixedWidthWrapper(std::size_t width = 0) : m_width(width) {}
    std::size_t lineLength(std::string_view rest) const override;
    std::size_t width() const { return m_width; }

private:
    std::size_t m_width;
};

} // namespace letrano::notepad
