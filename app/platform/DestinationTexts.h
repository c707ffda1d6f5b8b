// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window says, in one line, when a text could not go where the user chose.
namespace letrano::app::texts {

inline constexpr const char* NoBus =
    "Le bus d'accessibilité ne répond pas : impossible d'écrire dans les autres applications";
inline constexpr const char* Gone = "La destination n'existe plus";
inline constexpr const char* NotResponding = "La destination ne répond pas";
inline constexpr const char* Refused = "Ce champ n'accepte pas de texte";
inline constexpr const char* NotArrived = "Le texte n'est pas arrivé en entier dans la destination";
inline constexpr const char* Password = "Letrano n'écrit jamais dans un champ de mot de passe";
inline constexpr const char* NoKeys = "Les touches ne peuvent pas être envoyées à cette fenêtre";
inline constexpr const char* NoFocus = "La fenêtre de destination n'a pas pris le clavier";

} // namespace letrano::app::texts
