// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace letrano::notepad {

// The default printer as the print command uses it. Failures come as
// letrano::Failure with the text the user sees.
class Printer {
public:
    enum class Orientation { Portrait, Landscape };

    virtual ~Printer() = default;
    virtual Orientation orientation() = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    // Starts the job and its one page.
    virtual void beginDoc() = 0;
    // Regular style, the window-text colour.
    virtual void setFont(int points, const std::string& name) = 0;
    // Draws a line of Windows-1252 text with its top-left corner at (x, y), in the
    // printer's device units.
    virtual void textOut(int x, int y, std::string_view text) = 0;
    virtual void endDoc() = 0;
    // Cancels the job: what was drawn is dropped.
    virtual void abort() = 0;
};

} // namespace letrano::notepad
