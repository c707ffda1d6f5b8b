// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The main menu's items as data, without Qt, so that the manual's tests read the same
// list the window shows.
namespace letrano::app {

// Holds the menu bar as a constant table, one row for each item or separator, which MainMenu walks
// from top to bottom to build its menus. A menu or submenu appears where its first row stands, so
// moving a row can move a whole menu. The array's size must equal the number of rows: a smaller
// one does not compile, and a larger one leaves rows at the end with null pointers, which MainMenu
// would read as text. Rows without a fifth value lie directly in their menu.
struct MenuItem {
    // Rows with the same caption share one menu, compared by text and not by address. MainMenu
    // asks for "Options" by this caption, so a change here needs the same change there.
    const char* menu;     // caption of its menu
    // Must be unique among the named rows: MainMenu files the actions under it, and a second one
    // would replace the first. It is read as Latin-1, so keep it plain ASCII; the captions are
    // read as UTF-8.
    const char* name;     // empty for a separator
    const char* caption;
    // True for an item with a tick, which Qt flips by itself when the item is chosen, before the
    // program has answered.
    bool checkable;
    // The caption of the submenu it lies in, empty for none.
    const char* submenu = "";
};

// Top to bottom, menu by menu; no item has a shortcut key.
inline constexpr std::array<MenuItem, 55> kMenuItems = {{
    {"Fichier", "Ouvrir1", "Ouvrir", false},
    {"Fichier", "Enregistrer1", "Enregistrer", false},
    {"Fichier", "", "", false},
    {"Fichier", "Imprimer1", "Imprimer", false},
    {"Fichier", "Textesenvoys1", "Textes envoyés...", false},
    {"Fichier", "", "", false},
    {"Fichier", "Quitter1", "Quitter", false},
    {"Options", "CacheClavier1", "Cache-Clavier", true},
    {"Options", "", "", false},
    {"Options", "Rinitialiseraprschoix1", "Réinitialiser après choix", true},
    {"Options", "", "", false},
    {"Options", "Activerdoubleclic1", "Activer double-clic", true},
    {"Options", "DoubleCliceffacer1", "Double-Clic = effacer", true},
    {"Options", "", "", false},
    {"Options", "AlternanceMAJmin1", "Alternance MAJ/min", true},
    {"Options", "", "", false},
    {"Options", "Prdictiondemots1", "Prédiction de mots", true},
    {"Options", "Clavierparfrquence1", "Clavier par fréquence", true},
    {"Options", "Clavieradaptatif1", "Clavier adaptatif", true},
    {"Options", "Lettresprobables1", "Lettres probables", true},
    {"Options", "Rglagesducontacteur1", "Réglages du contacteur...", false},
    {"Options", "", "", false},
    {"Options", "Balayageauditif1", "Balayage auditif", true},
    {"Options", "Echovocal1", "Écho vocal", true},
    {"Options", "Lireletexte1", "Lire le texte", false},
    {"Options", "", "", false},
    {"Options", "Tenirdesstatistiques1", "Tenir des statistiques", true},
    {"Options", "Statistiques1", "Statistiques...", false},
    {"Options", "", "", false},
    {"Options", "Ecriredanslesautresapplications1", "Écrire dans les autres applications", true},
    {"Options", "EnvoyeravecEntre1", "Envoyer avec Entrée", true},
    {"Options", "", "", false},
    {"Options", "Phrases1", "Phrases", true},
    {"Options", "Direlesphrases1", "Dire les phrases", true},
    {"Options", "Phrases2", "Phrases...", false},
    {"Options", "", "", false},
    {"Options", "Polices1", "Polices", false},
    {"Affichage", "N1001", "100 %", true, "Taille"},
    {"Affichage", "N1251", "125 %", true, "Taille"},
    {"Affichage", "N1501", "150 %", true, "Taille"},
    {"Affichage", "N1751", "175 %", true, "Taille"},
    {"Affichage", "N2001", "200 %", true, "Taille"},
    {"Affichage", "N2251", "225 %", true, "Taille"},
    {"Affichage", "N2501", "250 %", true, "Taille"},
    {"Affichage", "N2751", "275 %", true, "Taille"},
    {"Affichage", "N3001", "300 %", true, "Taille"},
    {"Affichage", "Adapterlafentre1", "Adapter à la fenêtre", true},
    {"Affichage", "", "", false},
    {"Affichage", "Classiques1", "Classiques", true, "Couleurs"},
    {"Affichage", "Jaunesurnoir1", "Jaune sur noir", true, "Couleurs"},
    {"Affichage", "Blancsurnoir1", "Blanc sur noir", true, "Couleurs"},
    {"Affichage", "Noirsurblanc1", "Noir sur blanc", true, "Couleurs"},
    {"Aide", "Modedemploi1", "Mode d'emploi", false},
    {"Aide", "", "", false},
    {"Aide", "Apropos1", "A propos...", false},
}};

} // namespace letrano::app
