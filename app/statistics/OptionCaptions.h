// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace letrano::app {

// The options a session recorded (their names, "Prdictiondemots1 acceptation=300"), as
// the user reads them in the menu and in "Réglages du contacteur": "Prédiction de
// mots, Temps d'acceptation 300 ms". A name neither knows is shown as it is.
QString optionCaptions(const QString& recorded);

} // namespace letrano::app
