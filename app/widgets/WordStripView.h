// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/ClickArea.h"
#include "app/widgets/KeyButton.h"
#include "scan/KeyboardState.h"
#include "scan/ScanOptions.h"
#include "scan/WordStrip.h"

#include <array>

namespace letrano::app {

// The strip of offered words between the keyboard and the notepad: the "mots"
// selector, then the word keys sharing the rest of the width. It is shown only while
// "Prédiction de mots" is ticked. Its own background is a switch surface, as the
// keyboard panel's is; a press on a key only asks to show it pressed.
class WordStripView : public ClickArea {
    Q_OBJECT
public:
    explicit WordStripView(QWidget* parent);

    void draw(const scan::KeyboardState& keyboard, const scan::ScanOptions& options);
    // SpeedButton60 ("mots") to SpeedButton68.
    KeyButton* key(int number) const {
        return m_keys[static_cast<std::size_t>(number - scan::kWordsButton)];
    }

signals:
    void keyClicked(int number);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeWordKeys();
    // The word key at `index` shows `word` in the largest size that fits.
    void showWord(std::size_t index, const QString& word);

    std::array<KeyButton*, 1 + scan::kMaxWords> m_keys{};
    // The words share the width as if the strip held the number the options ask for,
    // so that a key keeps its place while fewer words are offered.
    int m_places = 0;
    // The word each key was last fitted to.
    std::array<QString, scan::kMaxWords> m_fitted;
};

} // namespace letrano::app
