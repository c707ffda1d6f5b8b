// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/MenuCommands.h"

#include <array>
#include <utility>

namespace letrano::form {

namespace {

// A menu item that runs the same command as a toolbar button shares its handler.
constexpr std::array<std::pair<std::string_view, MenuHandler>, 23> kMenuCommands = {{
    {"Ouvrir1", &MainForm::ToolButton1Click},
    {"Enregistrer1", &MainForm::ToolButton2Click},
    {"Imprimer1", &MainForm::ToolButton3Click},
    {"CacheClavier1", &MainForm::CacheClavier1Click},
    {"Rinitialiseraprschoix1", &MainForm::Rinitialiseraprschoix1Click},
    {"Activerdoubleclic1", &MainForm::Activerdoubleclic1Click},
    {"DoubleCliceffacer1", &MainForm::DoubleCliceffacer1Click},
    {"AlternanceMAJmin1", &MainForm::AlternanceMAJmin1Click},
    {"Prdictiondemots1", &MainForm::Prdictiondemots1Click},
    {"Clavierparfrquence1", &MainForm::Clavierparfrquence1Click},
    {"Lettresprobables1", &MainForm::Lettresprobables1Click},
    {"Clavieradaptatif1", &MainForm::Clavieradaptatif1Click},
    {"Balayageauditif1", &MainForm::Balayageauditif1Click},
    {"Echovocal1", &MainForm::Echovocal1Click},
    {"Lireletexte1", &MainForm::Lireletexte1Click},
    {"Ecriredanslesautresapplications1", &MainForm::Ecriredanslesautresapplications1Click},
    {"EnvoyeravecEntre1", &MainForm::EnvoyeravecEntre1Click},
    {"Phrases1", &MainForm::Phrases1Click},
    {"Direlesphrases1", &MainForm::Direlesphrases1Click},
    {"Tenirdesstatistiques1", &MainForm::Tenirdesstatistiques1Click},
    {"Polices1", &MainForm::Polices1Click},
    {"Modedemploi1", &MainForm::ToolButton5Click},
    {"Apropos1", &MainForm::Apropos1Click},
}};

} // namespace

// The result is a pointer to a member, so the caller supplies the form, as in (form.*handler)(),
// and must test for null first, since calling through a null one is undefined. `item` is only read
// during the call.
MenuHandler menuCommand(std::string_view item) {
    // No name occurs twice in the table, so the order of its rows does not affect the result.
    for (const auto& [name, handler] : kMenuCommands) {
        // The whole name must match, case included: "Modedemploi1" gives ToolButton5Click,
        // "modedemploi1" gives nothing.
        if (name == item)
            return handler;
    }
    // "Quitter1" ends here: Quitter1Click returns bool, which the void MenuHandler type cannot
    // hold, so its caller has to run it separately.
    return nullptr;
}

} // namespace letrano::form
