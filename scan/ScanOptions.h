// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/SwitchSettings.h"

namespace letrano::scan {

// The ticks of the Options menu; the step that an option governs reads it each
// time it runs.
struct ScanOptions {
    bool cacheClavier = true;            // "Cache-Clavier"
    bool reinitialiser = true;           // "Réinitialiser après choix"
    bool activerDoubleClic = false;      // "Activer double-clic"
    bool doubleClicEffacer = true;       // "Double-Clic = effacer"
    bool doubleClicEffacerEnabled = false;
    bool alternance = false;             // "Alternance MAJ/min"
    bool predictWords = false;           // "Prédiction de mots"
    int wordCount = 6;                   // words in the strip, 1 to 8
    bool frequencyKeyboard = false;      // "Clavier par fréquence"
    bool adaptiveKeyboard = false;       // "Clavier adaptatif", with the one above
    bool auditoryScanning = false;       // "Balayage auditif"
    bool voiceEcho = false;              // "Écho vocal"
    SwitchSettings contacteur;           // "Réglages du contacteur"
    bool keepStatistics = false;         // "Tenir des statistiques"
    bool probableLetters = false;        // "Lettres probables"
    bool sendElsewhere = false;          // "Écrire dans les autres applications"
    bool sendWithReturn = false;         // "Envoyer avec Entrée"
    bool phrases = false;                // "Phrases"
    bool sayPhrases = false;             // "Dire les phrases"

    bool operator==(const ScanOptions&) const = default;
};

} // namespace letrano::scan
