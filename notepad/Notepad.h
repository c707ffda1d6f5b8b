// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/DisplayLines.h"
#include "notepad/EditListener.h"
#include "notepad/FixedWidthWrapper.h"
#include "notepad/LineWrapper.h"
#include "notepad/NotepadObserver.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace letrano::notepad {

using Offset = std::int64_t;

// The notepad's text model: Windows-1252 bytes with CR LF line breaks, a caret and
// a selection in byte offsets (a caret may stand between CR and LF), the modified
// flag, and display lines from the wrapper that the view gives.
class Notepad {
public:
    // A change of the text: from byte `at`, `removed` bytes went and `inserted` bytes
    // took their place; a whole text set changes all of it.
    struct Edit {
        std::size_t at = 0;
        std::size_t removed = 0;
        std::size_t inserted = 0;
        bool whole = false;
    };

    // Most text the notepad holds when a whole document is put in it.
    static constexpr std::size_t kCapacity = 32u * 1024u * 1024u;
    // What the user reads when a document does not fit.
    static constexpr const char* kBeyondCapacity = "Le texte dépasse la capacité du mémo";

    Notepad();

    const std::string& text() const { return m_text; }
    // Setting the text it already holds does nothing at all; otherwise the caret goes
    // to 0, the view to the first line, and the change event runs.
    void setText(std::string text);
    // The same as setting the text with `s` joined to its end, without copying it.
    void append(std::string_view s);
    // The same as setting the text with `s` inserted in front of byte `at`.
    void insert(std::size_t at, std::string_view s);
    // A whole document: every CR LF, lone CR and lone LF becomes one CR LF; a text
    // beyond the capacity fails with nothing changed.
    void setTextThroughLines(std::string_view text);
    void clear();

    Offset selStart() const { return static_cast<Offset>(m_selStart); }
    Offset selLength() const { return static_cast<Offset>(m_selLength); }
    std::size_t caret() const { return m_selStart + m_selLength; }
    void setSelStart(Offset n);
    void setSelLength(Offset n);
    void selectAll();
    void clearSelection();

    // The user's own typing: replaces the selection, the caret goes after it.
    void typeText(std::string_view s);
    // The user's own edit in the view, any range, with the caret where it ends.
    void userEdit(std::size_t pos, std::size_t removed, std::string_view inserted);

    bool modified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    std::string_view line(std::size_t i);
    std::size_t lineCount();
    void setWrapper(const LineWrapper* wrapper);

    // The End and Home keys as the notepad handles them.
    void pressEnd();
    void pressHome();
    void scrollLineDown();
    int scrollRequests() const { return m_scrollRequests; }
    // The last change, and how many there have been: to see what an event typed.
    const Edit& lastEdit() const { return m_lastEdit; }
    unsigned editCount() const { return m_editCount; }

    void setChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }
    void setObserver(NotepadObserver* observer) { m_observer = observer; }
    void setEditListener(EditListener* listener) { m_editListener = listener; }

private:
    void replace(std::size_t pos, std::size_t removed, std::string_view inserted);
    void afterWholeTextSet();
    void changed();
    void setSelection(std::size_t start, std::size_t length);
    void caretIntoView();

    std::string m_text;
    std::size_t m_selStart = 0;
    std::size_t m_selLength = 0;
    bool m_modified = false;
    int m_scrollRequests = 0;
    Edit m_lastEdit;
    unsigned m_editCount = 0;
    FixedWidthWrapper m_noWrap;
    const LineWrapper* m_wrapper;
    DisplayLines m_lines;
    std::function<void()> m_onChange;
    NotepadObserver* m_observer = nullptr;
    EditListener* m_editListener = nullptr;
};

} // namespace letrano::notepad
