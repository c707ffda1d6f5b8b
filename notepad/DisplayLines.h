// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/LineWrapper.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::notepad {

// Byte range of one display line, without the CR LF that may end it.
struct LineRange {
    std::size_t start = 0;
    std::size_t end = 0;
};

// The display lines of a text, found lazily from the start and kept until an edit
// changes them: reading line i costs only the lines up to i, and an edit at the end
// re-wraps only its own paragraph.
class DisplayLines {
public:
    // The text changed at `pos` (an offset of the new text); earlier paragraphs keep
    // their lines.
    void invalidateFrom(const std::string& text, std::size_t pos);
    void reset();

    // Line i, or an empty range past the end of the text for an index beyond the last line.
    LineRange line(const std::string& text, const LineWrapper& wrapper, std::size_t i);
    // Display lines, a last empty one not counted.
    std::size_t count(const std::string& text, const LineWrapper& wrapper);

    // The display line that holds a caret: a caret between CR and LF belongs to the
    // line the CR ends, a caret at a wrap point to the line that begins there.
    static LineRange lineAt(const std::string& text, const LineWrapper& wrapper,
                            std::size_t caret);

private:
    bool extend(const std::string& text, const LineWrapper& wrapper);

    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::vector<LineRange> m_lines;
    std::size_t m_next = 0;               // where the next line to find starts
    std::size_t m_paragraphEnd = kUnknown; // end of the paragraph m_next lies in
    bool m_complete = false;
};

// Offset just after the last CR LF that lies wholly before `pos`.
std::size_t paragraphStartBefore(std::string_view text, std::size_t pos);

} // namespace letrano::notepad
