// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/MainMenu.h"

#include "app/widgets/MenuItems.h"

#include <QMenu>

#include <array>

namespace letrano::app {

// Builds the menu bar from the item table and keeps its ticks, greying and hints in step with the
// program's state. The constructor makes one action for each named row and files it in m_items
// under that name, by which the other methods find it. A chosen item drops the stored states, then
// passes its name to the caller's function; draw and drawLook otherwise return early on an
// unchanged state. "Direlesphrases1" depends on both the options and the voice, so draw and
// showVoice each store their half and end in greySayPhrases.
MainMenu::MainMenu(QWidget* parent, std::function<void(std::string_view)> choose)
    : QMenuBar(parent) {
    std::map<std::string_view, QMenu*> menus;
    auto menuFor = [&](const char* caption) {
        auto found = menus.find(caption);
        if (found == menus.end())
            found = menus.emplace(caption, addMenu(QString::fromUtf8(caption))).first;
        return found->second;
    };
    auto addItem = [&](QMenu* menu, const char* name, const char* caption, bool checkable) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(checkable);
        // The view points into the table's string literal, which outlives the menu, so the map and
        // the lambda keep it without a copy.
        const std::string_view key(name);
        m_items[key] = action;
        // A checkable item ticks itself as it is chosen: what the core then holds is
        // drawn again whatever it is.
        connect(action, &QAction::triggered, this, [this, choose, key] {
            // Both resets go before choose, which may itself lead to a draw: with the old state
            // still stored, equal options would return early and leave the tick the item gave
            // itself.
            m_drawn.reset();
            m_drawnLook.reset();
            choose(key);
        });
    };
    std::map<std::pair<std::string_view, std::string_view>, QMenu*> submenus;
    auto submenuFor = [&](const MenuItem& item) {
        QMenu* menu = menuFor(item.menu);
        if (*item.submenu == '\0')
            return menu;
        // The menu is part of the key, so two menus could each have a submenu of the same caption.
        // The nine "Taille" rows share one: the first makes it, the other eight find it.
        const std::pair<std::string_view, std::string_view> key(item.menu, item.submenu);
        auto found = submenus.find(key);
        if (found == submenus.end())
            found = submenus.emplace(key, menu->addMenu(QString::fromUtf8(item.submenu))).first;
        return found->second;
    };
    for (const MenuItem& item : kMenuItems) {
        QMenu* menu = submenuFor(item);
        // The greyed voice items say why in their hint.
        menu->setToolTipsVisible(true);
        if (*item.name == '\0')
            menu->addSeparator();
        else
            addItem(menu, item.name, item.caption, item.checkable);
    }
    m_options = menus.at("Options");
}

// Gives null for a name no row has. The drawing methods use the result unchecked, so the names
// they ask for must stay in the table.
QAction* MainMenu::item(std::string_view name) const {
    const auto found = m_items.find(name);
    return found == m_items.end() ? nullptr : found->second;
}

void MainMenu::draw(const scan::ScanOptions& options) {
    // The window draws itself after every scan step; the options seldom change.
    if (m_drawn == options)
        return;
    // Stored before greySayPhrases reads it below. setChecked emits toggled, not triggered, so
    // drawing does not call choose.
    m_drawn = options;
    item("CacheClavier1")->setChecked(options.cacheClavier);
    item("Rinitialiseraprschoix1")->setChecked(options.reinitialiser);
    item("Activerdoubleclic1")->setChecked(options.activerDoubleClic);
    item("DoubleCliceffacer1")->setChecked(options.doubleClicEffacer);
    item("DoubleCliceffacer1")->setEnabled(options.doubleClicEffacerEnabled);
    item("AlternanceMAJmin1")->setChecked(options.alternance);
    item("Prdictiondemots1")->setChecked(options.predictWords);
    item("Clavierparfrquence1")->setChecked(options.frequencyKeyboard);
    item("Clavieradaptatif1")->setChecked(options.adaptiveKeyboard);
    item("Clavieradaptatif1")->setEnabled(options.frequencyKeyboard);
    item("Lettresprobables1")->setChecked(options.probableLetters);
    item("Balayageauditif1")->setChecked(options.auditoryScanning);
    item("Echovocal1")->setChecked(options.voiceEcho);
    item("Tenirdesstatistiques1")->setChecked(options.keepStatistics);
    item("Ecriredanslesautresapplications1")->setChecked(options.sendElsewhere);
    item("EnvoyeravecEntre1")->setChecked(options.sendWithReturn);
    item("EnvoyeravecEntre1")->setEnabled(options.sendElsewhere);
    item("Phrases1")->setChecked(options.phrases);
    item("Direlesphrases1")->setChecked(options.sayPhrases);
    greySayPhrases();
}

// Greys the item too while m_drawn is empty: before the first draw, and after a choice until the
// next one.
void MainMenu::greySayPhrases() {
    // It goes with "Phrases", and speaks.
    item("Direlesphrases1")->setEnabled(m_drawn && m_drawn->phrases && !m_voiceMissing);
}

void MainMenu::drawLook(const look::Look& look) {
    if (m_drawnLook == look)
        return;
    m_drawnLook = look;
    // A scale that falls between two steps leaves every size without a tick.
    for (int scale = look::kSmallestScale; scale <= look::kLargestScale; scale += look::kScaleStep)
        item(look::scaleItem(scale))->setChecked(scale == look.scale);
    item(look::kFitWindowItem)->setChecked(look.fitWindow);
    for (std::size_t i = 0; i < look::kSchemes.size(); ++i)
        item(look::kSchemes[i].menuItem)->setChecked(i == look.scheme);
}

void MainMenu::showVoice(const std::optional<std::string>& missing) {
    const QString why = missing ? QString::fromStdString(*missing) : QString();
    for (const char* name : {"Balayageauditif1", "Echovocal1", "Lireletexte1"}) {
        QAction* action = item(name);
        action->setEnabled(!missing);
        action->setToolTip(why);
        action->setStatusTip(why);
    }
    // Only its hint is set here; its greying also depends on the options.
    QAction* say = item("Direlesphrases1");
    say->setToolTip(why);
    say->setStatusTip(why);
    m_voiceMissing = missing.has_value();
    greySayPhrases();
}

} // namespace letrano::app
