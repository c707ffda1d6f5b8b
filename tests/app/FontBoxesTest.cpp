// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MainWindow.h"
#include "app/dialogs/NotepadFontDialog.h"
#include "settings/ProgramPaths.h"
#include "settings/SettingsFile.h"

#include "tests/app/OffscreenApplication.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace letrano::app {
namespace {

// Runs `answer` on the modal dialog of kind T that is about to open. Any other dialog
// is closed, so that a failing test cannot hang.
template <class T> void answerNext(std::function<void(T*)> answer) {
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<T*>(modal);
        if (dialog == nullptr) {
            ADD_FAILURE() << "not the dialog expected";
            if (modal != nullptr)
                modal->close();
            return;
        }
        answer(dialog);
    });
}

QAbstractButton* buttonNamed(QWidget* dialog, const QString& text) {
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

void click(QAbstractButton* button) {
    if (button != nullptr)
        button->click();
}

// The real window on Qt's offscreen platform, its settings file in a folder of its own:
// ctest runs the cases of this program side by side, and each writes one when it closes.
class FontBoxesTest : public ::testing::Test {
protected:
    FontBoxesTest() { window.show(); }

    settings::ProgramPaths ownPaths() const {
        settings::ProgramPaths paths;
        paths.resources = LETRANO_RESOURCES;
        paths.modules = paths.resources;
        paths.dataFolder = folder.path().toStdString();
        paths.settingsFile = paths.dataFolder + "/letrano.INI";
        return paths;
    }

    // In the dialog: DejaVu Sans Bold Oblique 15, underlined, struck out and in kColour.
    // Returns the font the dialog showed when accepted.
    QFont chooseEffectsInTheDialog() {
        QFont shown;
        answerNext<NotepadFontDialog>([&shown](NotepadFontDialog* dialog) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSize(15);
            font.setStyleName(QStringLiteral("Bold Oblique"));
            dialog->setCurrentFont(font);
            click(buttonNamed(dialog, QFontDialog::tr("&Underline")));
            click(buttonNamed(dialog, QFontDialog::tr("Stri&keout")));
            answerNext<QColorDialog>([](QColorDialog* colours) {
                colours->setCurrentColor(kColour);
                colours->accept();
            });
            click(buttonNamed(dialog, QStringLiteral("Couleur...")));
            shown = dialog->currentFont();
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        window.mainMenu()->item("Polices1")->trigger();
        return shown;
    }

    static inline const QColor kColour{0x12, 0x34, 0x56};
    QTemporaryDir folder;
    const std::string settingsPath = ownPaths().settingsFile;
    MainWindow window{testApplication(), ownPaths()};
};

// Picks an entry of the box's list as the user does: highlighted in the open list,
// then Enter.
void pick(QComboBox* box, const QString& entry) {
    box->showPopup();
    QAbstractItemView* list = box->view();
    list->setCurrentIndex(box->model()->index(box->findText(entry), 0));
    QTest::keyClick(list, Qt::Key_Return);
}

// Each keystroke is one change of exactly the text typed, and so is a pick.
TEST_F(FontBoxesTest, EachBoxPassesExactlyWhatIsTypedOrPicked) {
    struct Case {
        const char* name;
        std::function<QComboBox*()> box;
        std::function<std::string()> core;
        QString typed;
        std::vector<std::string> seen;
        QString picked;
    };
    const notepad::Fonts& fonts = window.form().fonts();
    const std::vector<Case> cases = {
        {"size",
         [this] { return window.toolBar()->sizeBox(); },
         [&] { return std::to_string(fonts.memo().size); },
         "14",
         {"1", "14"},
         "16"},
        {"notepad font",
         [this] { return window.toolBar()->fontBox(); },
         [&] { return fonts.memo().name; },
         "Def",
         {"D", "De", "Def"},
         "Default"},
        {"keyboard font",
         [this] { return window.keyboardFontBox(); },
         [&] { return fonts.keyboard(); },
         "Def",
         {"D", "De", "Def"},
         "Default"},
    };
    // Qt completes only in the box that has the focus, as the user's typing always does.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const Case& c : cases) {
        QComboBox* box = c.box();
        box->setFocus();
        std::vector<std::string> seen;
        const auto recorder =
            QObject::connect(box, &QComboBox::editTextChanged, [&] { seen.push_back(c.core()); });
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(seen, c.seen) << c.name;
        EXPECT_EQ(box->currentText().toStdString(), c.typed.toStdString()) << c.name;
        seen.clear();
        pick(box, c.picked);
        EXPECT_EQ(seen, std::vector<std::string>{c.picked.toStdString()}) << c.name;
        QObject::disconnect(recorder);
    }
}

// A family the screen has from several foundries ("Nimbus Sans [urw]") is listed once,
// under its bare name.
TEST_F(FontBoxesTest, ListsHoldEveryFamilyOnceWithoutItsFoundry) {
    for (QComboBox* box : {window.keyboardFontBox(), window.toolBar()->fontBox()}) {
        QStringList listed;
        for (int i = 0; i < box->count(); ++i)
            listed.append(box->itemText(i));
        EXPECT_TRUE(listed.contains(QStringLiteral("Default")));
        EXPECT_EQ(QStringList(listed).removeDuplicates(), 0);
        for (qsizetype i = 1; i < listed.size(); ++i)
            EXPECT_LE(QString::compare(listed[i - 1], listed[i], Qt::CaseInsensitive), 0)
                << listed[i - 1].toStdString() << " then " << listed[i].toStdString();
        for (const QString& family : QFontDatabase::families()) {
            const qsizetype foundry = family.lastIndexOf(QStringLiteral(" ["));
            const bool marked = foundry > 0 && family.endsWith(QLatin1Char(']'));
            EXPECT_TRUE(listed.contains(marked ? family.left(foundry) : family))
                << family.toStdString();
            if (marked) {
                EXPECT_FALSE(listed.contains(family)) << family.toStdString();
            }
        }
    }
}

// What the dialog shows comes back whole: the notepad shows it, and the next dialog
// starts from it.
TEST_F(FontBoxesTest, FontDialogBringsBackEffectsAndColour) {
    const QFont shown = chooseEffectsInTheDialog();
    ASSERT_FALSE(shown.styleName().isEmpty());
    const notepad::FontChoice chosen{.name = "DejaVu Sans",
                                     .size = 15,
                                     .bold = true,
                                     .italic = true,
                                     .underline = true,
                                     .strikeOut = true,
                                     .style = shown.styleName().toStdString(),
                                     .weight = QFont::Bold,
                                     .colour = 0x123456};
    EXPECT_EQ(window.form().fonts().memo(), chosen);
    EXPECT_EQ(window.toolBar()->fontBox()->currentText(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(window.toolBar()->sizeBox()->currentText(), QStringLiteral("15"));

    const QFont drawn = window.notepad()->font();
    EXPECT_EQ(drawn.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(drawn.pointSize(), 15);
    EXPECT_TRUE(drawn.bold());
    EXPECT_TRUE(drawn.italic());
    EXPECT_TRUE(drawn.underline());
    EXPECT_TRUE(drawn.strikeOut());
    EXPECT_EQ(window.notepad()->palette().color(QPalette::Text), kColour);

    QFont started;
    QColor startColour;
    QColor sampleColour;
    answerNext<NotepadFontDialog>([&](NotepadFontDialog* dialog) {
        started = dialog->currentFont();
        startColour = dialog->colour();
        sampleColour = dialog->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))
                           ->palette()
                           .color(QPalette::Text);
        dialog->reject();
    });
    window.mainMenu()->item("Polices1")->trigger();
    EXPECT_EQ(started.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(started.pointSize(), 15);
    EXPECT_EQ(started.styleName(), shown.styleName());
    EXPECT_TRUE(started.underline());
    EXPECT_TRUE(started.strikeOut());
    EXPECT_EQ(startColour, kColour);
    EXPECT_EQ(sampleColour, kColour);
    EXPECT_EQ(window.form().fonts().memo(), chosen);
}

// Only the notepad font's name and size and the keyboard font's name are kept between
// runs.
TEST_F(FontBoxesTest, SettingsKeepNoEffectOrColour) {
    chooseEffectsInTheDialog();
    window.close();
    ASSERT_FALSE(window.isVisible());
    std::ifstream file(settingsPath, std::ios::binary);
    std::set<std::string> keys;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line != "[Form]")
            keys.insert(line.substr(0, line.find('=')));
    }
    EXPECT_EQ(keys, (std::set<std::string>{"Clavier", "Coche1", "Coche2", "Coche3", "Coche4",
                                           "Police", "Taille", "Vitesse"}));
    const settings::Settings stored = settings::readSettings(settingsPath);
    EXPECT_EQ(stored.police, "DejaVu Sans");
    EXPECT_EQ(stored.taille, 15);
}

} // namespace
} // namespace letrano::app
