// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/NotepadView.h"
#include "app/dialogs/QtDesktop.h"
#include "app/widgets/ToolBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace letrano::app {
namespace {

// An English session, set before the shared main makes the application: what Qt shows
// must not depend on the session's language.
[[maybe_unused]] const bool kEnglishSession = [] {
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    return true;
}();

// What a user reads on a dialog or a menu, and the locale it formats with.
struct Shown {
    QStringList texts;
    QLocale::Language language = QLocale::AnyLanguage;
};

// A text without the shortcut a menu shows after a tab.
QString withoutShortcut(const QString& text) {
    return text.section(QLatin1Char('\t'), 0, 0);
}

// The title, labels, button captions and tips, group titles, menu actions and column
// headers of a widget and its children.
Shown shownBy(const QWidget& widget) {
    Shown shown{{widget.windowTitle()}, widget.locale().language()};
    for (const QLabel* label : widget.findChildren<QLabel*>())
        shown.texts << label->text();
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        shown.texts << button->text() << button->toolTip();
    for (const QGroupBox* group : widget.findChildren<QGroupBox*>())
        shown.texts << group->title();
    for (const QAction* action : widget.actions())
        shown.texts << withoutShortcut(action->text());
    for (const QTreeView* view : widget.findChildren<QTreeView*>()) {
        for (int column = 0; view->model() && column < view->model()->columnCount(); ++column)
            shown.texts << view->model()->headerData(column, Qt::Horizontal).toString();
    }
    return shown;
}

// Reads the modal dialog that `open` shows, then closes it as Escape does.
Shown shownByDialog(const std::function<void()>& open) {
    Shown shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        shown = shownBy(*dialog);
        dialog->reject();
    });
    poll.start(0);
    open();
    return shown;
}

// The menu a right click opens on a line edit or a text area.
template <typename Edit> Shown shownByContextMenu(Edit& edit) {
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    return shownBy(*menu);
}

struct DialogCase {
    const char* name;
    std::function<Shown()> show;
    QStringList french;
};

// Qt's English texts of these dialogs and menus, without their '&'.
const QStringList kEnglish =
    QString::fromLatin1("Open|Save|Save As|Cancel|Look in:|File name:|Files of type:|"
                        "Parent Directory|Name|Size|Date Modified|Select Font|Font|Font style|"
                        "Effects|Strikeout|Underline|Sample|Undo|Redo|Cut|Copy|Paste|Delete|"
                        "Select All")
        .split(QLatin1Char('|'));

const QStringList kContextMenu = {QStringLiteral("&Annuler"),         QStringLiteral("&Rétablir"),
                                  QStringLiteral("Co&uper"),          QStringLiteral("Cop&ier"),
                                  QStringLiteral("Co&ller"),          QStringLiteral("Supprimer"),
                                  QStringLiteral("Tout sélectionner")};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

class FrenchDialogsTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(FrenchDialogsTest, QtTextsAreFrench) {
    ASSERT_NE(QLocale::system().language(), QLocale::French);
    const Shown shown = GetParam().show();
    for (const QString& french : GetParam().french) {
        EXPECT_TRUE(shown.texts.contains(french))
            << "no \"" << french.toStdString()
            << "\" among: " << shown.texts.join(QStringLiteral(" | ")).toStdString()
            << " (Qt's French translations come with the package qt6-translations-l10n)";
    }
    for (QString text : shown.texts) {
        EXPECT_FALSE(kEnglish.contains(text.remove(QLatin1Char('&'))))
            << "English text \"" << text.toStdString() << "\"";
    }
    EXPECT_EQ(shown.language, QLocale::French);
}

// The files of a program run from `folder`.
settings::ProgramPaths portable(const QString& folder) {
    settings::ProgramPaths paths;
    paths.resources = folder.toStdString();
    return paths;
}

// The program's own dialogs and text areas, as the window makes them.
const DialogCase kCases[] = {
    {"FileDialogToOpen",
     [] {
         const QTemporaryDir programFolder;
         QtDesktop desktop(nullptr, portable(programFolder.path()));
         return shownByDialog([&] { desktop.chooseToOpen(); });
     },
     {QStringLiteral("Ouvrir"), QStringLiteral("Voir dans :"), QStringLiteral("&Nom de fichier :"),
      QStringLiteral("Fichiers de type :"), QStringLiteral("&Ouvrir"), QStringLiteral("Annuler"),
      QStringLiteral("Dossier parent"), QStringLiteral("Nom"), QStringLiteral("Taille"),
      QStringLiteral("Dernière modification")}},
    {"FileDialogToSave",
     [] {
         const QTemporaryDir programFolder;
         QtDesktop desktop(nullptr, portable(programFolder.path()));
         return shownByDialog([&] { desktop.chooseToSave(); });
     },
     {QStringLiteral("Enregistrer sous"), QStringLiteral("Voir dans :"),
      QStringLiteral("&Nom de fichier :"), QStringLiteral("Fichiers de type :"),
      QStringLiteral("&Enregistrer"), QStringLiteral("Annuler")}},
    {"FontDialog",
     [] {
         QtDesktop desktop(nullptr, settings::ProgramPaths{});
         return shownByDialog([&] {
             desktop.choose(notepad::FontChoice{"Arial", 12, false, false});
         });
     },
     {QStringLiteral("Choisir une police"), QStringLiteral("&Police"),
      QStringLiteral("St&yle de police"), QStringLiteral("&Taille"), QStringLiteral("Effets"),
      QStringLiteral("&Barré"), QStringLiteral("&Souligné"), QStringLiteral("Exemple"),
      QStringLiteral("Annuler")}},
    {"NotepadContextMenu",
     [] {
         notepad::Notepad model;
         NotepadView view(model, nullptr);
         return shownByContextMenu(view);
     },
     kContextMenu},
    {"FontSizeBoxContextMenu",
     [] {
         ToolBar toolBar(nullptr);
         return shownByContextMenu(*toolBar.sizeBox()->lineEdit());
     },
     kContextMenu},
};

INSTANTIATE_TEST_SUITE_P(QtDialogs, FrenchDialogsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace letrano::app
