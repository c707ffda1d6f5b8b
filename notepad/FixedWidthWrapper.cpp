// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/FixedWidthWrapper.h"

namespace letrano::notepad {

std::size_t FixedWidthWrapper::lineLength(std::string_view rest) const {
    if (m_width == 0 || rest.size() <= m_width)
        return rest.size();
    // The search includes index m_width, one past a full line: at width 5, "hello world" finds the
    // blank at 5 and returns 6.
    const std::size_t blank = rest.find_last_of(' ', m_width);
    if (blank == std::string_view::npos)
        return m_width;
    return blank + 1;
}

} // namespace letrano::notepad
