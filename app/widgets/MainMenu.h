// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/MainForm.h"
#include "look/Look.h"

#include <QMenuBar>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace letrano::app {

// The menu bar: "Fichier", "Options", "Affichage" and "Aide", each item named as the window's
// menu item is. Choosing an item calls `choose` with that name.
class MainMenu : public QMenuBar {
public:
    MainMenu(QWidget* parent, std::function<void(std::string_view)> choose);

    QAction* item(std::string_view name) const;
    // Ticks and greyed items as the options say.
    void draw(const scan::ScanOptions& options);
    // The ticks of "Affichage" as the look says.
    void drawLook(const look::Look& look);
    // The voice items, greyed with the reason when there is no voice.
    void showVoice(const std::optional<std::string>& missing);
    QMenu* optionsMenu() const { return m_options; }

private:
    void greySayPhrases();

    std::map<std::string_view, QAction*> m_items;
    bool m_voiceMissing = false;
    std::optional<scan::ScanOptions> m_drawn;
    std::optional<look::Look> m_drawnLook;
    QMenu* m_options = nullptr;
};

} // namespace letrano::app
