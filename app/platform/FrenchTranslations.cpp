// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/FrenchTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

#include <memory>

namespace letrano::app {

void installFrenchTranslations(QCoreApplication& application) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // qtbase holds every text of QtCore, QtGui, QtWidgets and QtPrintSupport, the only
    // Qt modules the program uses.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>(&application);
    if (!translator->load(QStringLiteral("qtbase_fr"), folder)) {
        qWarning("Qt's French translations (qtbase_fr.qm) are missing from %s",
                 qUtf8Printable(folder));
        return;
    }
    QCoreApplication::installTranslator(translator.release());
}

} // namespace letrano::app
