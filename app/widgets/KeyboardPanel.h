// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/ClickArea.h"
#include "app/widgets/KeyButton.h"
#include "app/widgets/MaskImage.h"
#include "scan/KeyboardState.h"

#include <array>
#include <optional>
#include <string>

namespace letrano::app {

// The keyboard panel: its 59 keys, the mask over the key rows and the line above
// "parcours". Its own background is a switch surface.
class KeyboardPanel : public ClickArea, public KeyContainer {
    Q_OBJECT
public:
    explicit KeyboardPanel(QWidget* parent);

    // Draws what the keyboard state says.
    void draw(const scan::KeyboardState& keyboard);
    KeyButton* key(int number) const { return m_keys[static_cast<std::size_t>(number - 1)]; }
    MaskImage* mask() const { return m_mask; }
    // The keys take the panel's font again (a keyboard-font change).
    void applyFont(const QFont& font);
    // Every place, picture and letter drawn `scale` times as large as at first.
    void setScale(double scale);
    double scale() const { return m_scale; }
    // The keys in a scheme's colours on its background, or as at first for nothing.
    void setColours(const std::optional<KeyColours>& keys, const QColor& background);

signals:
    void keyClicked(int number);

private:
    std::array<KeyButton*, scan::kButtonCount> m_keys{};
    // What the character keys show: themselves, or a page in their place.
    enum class Page { Keys, Destinations, Phrases };
    // Shows a page of destinations or phrases in place of the keys, or the keys again.
    void drawPage(Page page);

    KeyButton* m_readKey = nullptr;
    KeyButton* m_sendKey = nullptr;
    KeyButton* m_toKey = nullptr;
    KeyButton* m_phrasesKey = nullptr;
    Page m_drawnPage = Page::Keys;
    QFont m_nameFont; // the destinations' names on the page
    // What the keys were given last: captions, covers, the fuchsia caption's key
    // and the key shown down.
    std::array<std::string, scan::kCharacterKeyCount> m_drawnCaptions{};
    std::array<bool, scan::kButtonCount> m_drawnCovered{};
    int m_drawnFuchsia = 0;
    KeyButton* m_downKey = nullptr;
    MaskImage* m_mask = nullptr;
    PanelLine* m_line = nullptr;
    double m_scale = 1.0;
};

} // namespace letrano::app
