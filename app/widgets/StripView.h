// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/ClickArea.h"
#include "app/widgets/KeyButton.h"
#include "scan/KeyboardState.h"

#include <QString>

#include <string>
#include <vector>

namespace letrano::app {

// A strip of offered items outside the keyboard: its selector, a row selector's ball,
// then the item keys. The word strip ("mots") lies between the keyboard and the
// notepad; the probable letters ("lettres") under it. Each is shown only while its
// option is ticked. Its own background is a switch surface, as the keyboard panel's
// is; a press on a key only asks to show it pressed.
class StripView : public ClickArea, public KeyContainer {
    Q_OBJECT
public:
    struct Kind {
        int selectorButton;
        int maxItems;
        QString name;         // what a screen reader calls the strip
        QString selectorName; // and its selector
        int itemWidth;        // 0: the items share the strip's width
        // What a screen reader calls an item shown so (Windows-1252).
        QString (*itemName)(const std::string& item);
    };
    static const Kind kWords;
    static const Kind kLetters;

    StripView(const Kind& kind, QWidget* parent);

    // `items` as the keys show them; `places` items share the width.
    void draw(const scan::KeyboardState& keyboard, bool shown,
              const std::vector<std::string>& items, int places);
    // The selector's button, then the items' buttons.
    // The selector, the keys and their letters drawn `scale` times as large.
    void setScale(double scale);
    // The keys in a scheme's colours on its background, or as at first for nothing.
    void setColours(const std::optional<KeyColours>& keys, const QColor& background);
    KeyButton* key(int number) const {
        return m_keys[static_cast<std::size_t>(number - m_kind.selectorButton)];
    }

signals:
    void keyClicked(int number);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeItemKeys();
    // The item key at `index` shows `item` in the largest size that fits.
    void showItem(std::size_t index, const std::string& item);

    Kind m_kind;
    std::vector<KeyButton*> m_keys;
    // The items share the width as if the strip held the number the options ask for,
    // so that a key keeps its place while fewer items are offered.
    int m_places = 0;
    // The item each key was last fitted to.
    std::vector<std::string> m_fitted;
    double m_scale = 1.0;
};

} // namespace letrano::app
