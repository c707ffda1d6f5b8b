#include "app/FrenchTranslations.h"
#include "app/MainWindow.h"
#include "app/PaintProbe.h"
#include "app/ProgramFolders.h"

#include <QApplication>
#include <QFont>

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
    // Measurement only: nothing is made unless LETRANO_PAINT_PROBE is set.
    const auto probe = letrano::app::PaintProbe::fromEnvironment(window);
    window.show();
    return QApplication::exec();
}
