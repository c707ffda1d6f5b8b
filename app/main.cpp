// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/EndSignals.h"
#include "app/platform/FrenchTranslations.h"
#include "app/window/MainWindow.h"
#include "app/window/PaintProbe.h"
#include "app/platform/ProgramFolders.h"

#include <QApplication>
#include <QFont>
#include <QSessionManager>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    letrano::app::installFrenchTranslations(application);
    // The application's title names the error box too.
    QApplication::setApplicationName(QStringLiteral("Letrano"));
    // Desktops match the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(LETRANO_APP_ID));
    // Windows font names keep their metric twins on other desktops.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    const letrano::settings::ProgramPaths paths = letrano::app::programPaths();
    letrano::app::MainWindow window(application, paths);
    window.keepJournal();
    // Ended from outside, the program writes what it keeps and goes at once, whatever
    // box may be open: nobody is there to answer it.
    letrano::app::EndSignals ends;
    QObject::connect(&ends, &letrano::app::EndSignals::endRequested, [&window] {
        window.saveForUncleanEnd();
        std::_Exit(EXIT_SUCCESS);
    });
    // The desktop session ends: the same, and the session manager ends the program.
    QObject::connect(&application, &QGuiApplication::commitDataRequest,
                     [&window](QSessionManager&) { window.saveForUncleanEnd(); });
    // Measurement only: nothing is made unless LETRANO_PAINT_PROBE is set.
    const auto probe = letrano::app::PaintProbe::fromEnvironment(window);
    window.show();
    return QApplication::exec();
}
