// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "send/Destinations.h"

#include <string>

// The French texts that name a destination and say what became of a send. UTF-8.
namespace letrano::send {

inline constexpr const char* kNoDestination =
    "Aucune destination : cliquez dans le champ où écrire, ou choisissez-le avec « vers »";
inline constexpr const char* kPasswordRefused =
    "Un champ de mot de passe ne reçoit jamais de texte";
inline constexpr const char* kPasswordFocused =
    "Aucune destination : un champ de mot de passe ne reçoit jamais de texte";
inline constexpr const char* kCopied = "Texte copié : collez-le avec Ctrl+V";
inline constexpr const char* kNothingToSend = "Rien à envoyer : le bloc-notes est vide";
inline constexpr const char* kNoField = "Aucune application ne montre de champ où écrire";
inline constexpr const char* kSendFailed = "Le texte n'a pas pu être envoyé";
inline constexpr const char* kSentSaid = "envoyé";

// What the desktop's side says, in one line, when a text could not go where the user chose.
inline constexpr const char* kBusSilent =
    "Le bus d'accessibilité ne répond pas : impossible d'écrire dans les autres applications";
inline constexpr const char* kGone = "La destination n'existe plus";
inline constexpr const char* kNotResponding = "La destination ne répond pas";
inline constexpr const char* kRefused = "Ce champ n'accepte pas de texte";
inline constexpr const char* kNotArrived = "Le texte n'est pas arrivé en entier dans la destination";
inline constexpr const char* kPasswordNotWritten =
    "Letrano n'écrit jamais dans un champ de mot de passe";
inline constexpr const char* kNoKeys = "Les touches ne peuvent pas être envoyées à cette fenêtre";
inline constexpr const char* kNoFocus = "La fenêtre de destination n'a pas pris le clavier";

// "Mousepad – Sans titre 1": the application, an en dash and the window's title, then
// the field's name when it says more than they do.
std::string destinationName(const Destination& destination);
// The window's line: "Vers : " and the name.
std::string destinationLine(const Destination& destination);
// "Texte envoyé vers ...", and that Return could not follow when it was asked for.
std::string sentNotice(const Destination& destination, bool returnMissing);

} // namespace letrano::send
