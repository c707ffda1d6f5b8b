// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SystemErrorText.h"

#include <cerrno>

namespace letrano {

namespace {

// Maps an errno value to a French cause by searching a small constant table, with one general
// wording for every code the table lacks.
struct ErrnoText {
    int code;
    const char* text;
};

// Worded as the Windows desktop words these errors, since users know them so.
constexpr ErrnoText kErrnoTexts[] = {
    {ENOENT, "Le fichier spécifié est introuvable"},
    {ENOTDIR, "Le chemin d'accès spécifié est introuvable"},
    {EACCES, "Accès refusé"},
    {EPERM, "Accès refusé"},
    {EISDIR, "Accès refusé"},
    {EROFS, "Le support est protégé en écriture"},
    {ENOSPC, "Espace insuffisant sur le disque"},
    {EMFILE, "Le système ne peut pas ouvrir le fichier"},
    {ENFILE, "Le système ne peut pas ouvrir le fichier"},
};
// EIO has no row in the table, so it gets this text, as does 0.
constexpr const char* kOtherErrorText = "Erreur d'entrée/sortie";
constexpr const char* kNotARegularFileText = "Ce n'est pas un fichier ordinaire";

} // namespace

// The result is never null and points at a string literal, so it stays valid for the whole run and
// must not be freed.
const char* systemErrorText(int errorNumber) {
    for (const ErrnoText& entry : kErrnoTexts) {
        if (entry.code == errorNumber)
            return entry.text;
    }
    return kOtherErrorText;
}

const char* notARegularFileText() {
    return kNotARegularFileText;
}

} // namespace letrano
