// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace letrano::notepad {

// What a view of the notepad needs to follow the model with small edits.
class NotepadObserver {
public:
    virtual ~NotepadObserver() = default;
    // The whole text was set again.
    virtual void textReset() = 0;
    // The bytes `removed` at `pos` of the old text were replaced by `inserted`; the
    // model already holds the new text.
    virtual void textEdited(std::size_t pos, std::string_view removed,
                            std::string_view inserted) = 0;
    virtual void selectionChanged() = 0;
    virtual void viewToTop() = 0;
    virtual void caretIntoView() = 0;
    virtual void scrollLineDown() = 0;
};

} // namespace letrano::notepad
