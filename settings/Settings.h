// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace letrano::settings {

// The choices kept between runs. A default-built value holds what a run without a
// settings file uses; these initialisers are the one place where the defaults live.
struct Settings {
    bool coche1 = true;  // "Cache-Clavier"
    bool coche2 = true;  // "Réinitialiser après choix"
    bool coche3 = false; // "Activer double-clic"
    bool coche4 = false; // "Alternance MAJ/min"
    // The notepad's and the keyboard's font names. Nothing means the stored name was
    // empty, so the font keeps the name it was designed with; writing nothing stores
    // an empty name, which reads back as nothing.
    std::optional<std::string> police = "Arial";
    std::optional<std::string> clavier = "Courier New";
    int taille = 12;  // the notepad font's size in points, unchecked
    int vitesse = 10; // the speed track bar's position, not yet clamped to its range

    // Added options: stored only once they differ from these, so that a user who
    // never changed them keeps the file the first version wrote.
    bool predictionMots = false;   // "Prédiction de mots"
    int nombreMots = 6;            // words in the strip, not yet clamped to 1..8
    bool clavierFrequence = false; // "Clavier par fréquence"
    bool balayageAuditif = false;  // "Balayage auditif"
    bool echoVocal = false;        // "Écho vocal"
    bool statistiques = false;     // "Tenir des statistiques"
    bool lettresProbables = false; // "Lettres probables"
    bool clavierAdaptatif = false; // "Clavier adaptatif"
    bool ecrireAilleurs = false;    // "Écrire dans les autres applications"
    bool envoyerAvecEntree = false; // "Envoyer avec Entrée"
    bool phrases = false;           // "Phrases"
    bool direPhrases = false;       // "Dire les phrases"
    // "Réglages du contacteur", not yet brought into their ranges.
    bool contacteurClavier = false; // Space and Enter press the switch
    int tempsAcceptation = 0;       // ms held before a press counts
    int antiRebond = 0;             // ms after a counted press when presses are ignored
    int attentePremier = 0;         // ms more on the first entries
    bool pasAPas = false;           // step scanning
    int pauseTours = 0;             // rounds without a press before the scan rests
    // "Affichage": the scale in percent, not yet brought to a step of "Taille"; whether
    // the window's parts grow with it; the colours by their scheme's name.
    int echelle = 100;
    bool adapterFenetre = false;
    std::optional<std::string> couleurs = "classiques";

    bool operator==(const Settings&) const = default;
};

} // namespace letrano::settings
