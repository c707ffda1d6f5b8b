// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace letrano::app {

// How the scan's highlight reaches screen readers.
enum class HighlightTelling {
    // No screen reader runs: the key shown down reads as focused and selected and gets
    // Qt's Focus event, while the keyboard focus stays where it is.
    AsFocus,
    // The reader says the steps: the key is its panel's selected, active child, the
    // window's notice says its name, and the notepad keeps the accessible focus.
    AsActiveChild,
    // The program's own voice says the steps: the reader is told nothing as they pass,
    // so that the two never talk at once.
    Untold,
};

constexpr HighlightTelling highlightTelling(bool readerRuns, bool voiceSaysTheScan) {
    if (!readerRuns)
        return HighlightTelling::AsFocus;
    return voiceSaysTheScan ? HighlightTelling::Untold : HighlightTelling::AsActiveChild;
}

// A panel or a strip of keys: how its keys' highlight is told. While a reader runs,
// readers see it as a list; otherwise as Qt shows any frame.
class KeyContainer {
public:
    virtual ~KeyContainer() = default;
    HighlightTelling telling() const { return m_telling; }
    void setTelling(HighlightTelling telling) { m_telling = telling; }

private:
    HighlightTelling m_telling = HighlightTelling::AsFocus;
};

// Screen readers see every key, of the keyboard panel or the word strip, as a push
// button named by its accessible name. The key shown down, the scan's highlight, reads
// as selected, and as focused too while it is told as the focus, although the keyboard
// focus stays in the notepad or the scan box; a key the mask lies over reads as
// invisible. Installed once for the application, before any key is made.
void exposeKeysAsButtons();

// Readers see the keyboard panel and the strips as key containers. Installed once,
// before the first is made.
void exposeKeyContainers();

// What readers hear of the highlight while the notepad keeps their focus: a hidden
// notification of the window that shows again, named by the key, at each step. Orca
// says a notification as it shows and leaves its focus where it is.
class HighlightNotice final : public QWidget {
    Q_OBJECT
public:
    explicit HighlightNotice(QWidget* parent);
    void tell(const QString& name);
};

// The scan's highlight has come to `key` of `container`: readers hear of its new active
// child, and the window's notice, while the window is active, says its name.
void tellHighlight(QWidget* container, QWidget* key);

} // namespace letrano::app
