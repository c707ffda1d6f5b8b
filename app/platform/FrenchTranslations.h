// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace letrano::app {

// Makes Qt's own texts (file and font dialogs, standard buttons, context menus) and the
// default locale French, whatever the session's language: Letrano is a French program.
// Without Qt's French translations installed, the program runs with Qt's English texts.
void installFrenchTranslations(QCoreApplication& application);

} // namespace letrano::app
