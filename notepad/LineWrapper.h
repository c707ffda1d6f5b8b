// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace letrano::notepad {

// Decides where the notepad's display lines wrap; the view that shows the text
// gives it, since only the view knows its width and font.
class LineWrapper {
public:
    virtual ~LineWrapper() = default;
    // `rest` is the non-empty remainder of a paragraph (no CR LF inside) starting at
    // a display line's start. Returns the length of that display line, from 1 to
    // rest.size().
    virtual std::size_t lineLength(std::string_view rest) const = 0;
};

} // namespace letrano::notepad
