// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets' events, each turned into one handler of the core.
#include "app/window/MainWindow.h"

#include "app/platform/Cp1252Text.h"
#include "form/MenuCommands.h"

#include <QTimer>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace letrano::app {

namespace {

using Handler = form::MenuHandler;
using Press = ClickArea::Press;

// The switch a press on a bare surface works: the left button selects, its second
// press of a quick pair is the gesture, the right button steps.
void switchDown(form::MainForm& form, Press press) {
    switch (press) {
    case Press::Left:
        form.selectSwitchDown();
        break;
    case Press::DoubleClick:
        form.doubleClickDown();
        break;
    case Press::Right:
        form.stepSwitchDown();
        break;
    }
}

// A double-click ends as the left button comes up.
void switchUp(form::MainForm& form, Press press) {
    if (press == Press::Right)
        form.stepSwitchUp();
    else
        form.selectSwitchUp();
}

} // namespace

void MainWindow::connectEvents(QApplication& application) {
    using form::MainForm;
    auto handler = [this](Handler h) { return [this, h] { run([this, h] { (m_form.*h)(); }); }; };
    // The bare surfaces that work the switches, and the presses each takes: the rest
    // zone has no double-click (its quick pair is two presses), and the toolbar has
    // nothing else.
    struct SwitchSurface {
        ClickArea* area;
        std::vector<Press> takes;
    };
    const std::array<SwitchSurface, 6> switchSurfaces = {{
        {m_surface, {Press::Left, Press::DoubleClick, Press::Right}},
        {m_panel, {Press::Left, Press::DoubleClick, Press::Right}},
        {m_wordStrip, {Press::Left, Press::DoubleClick, Press::Right}},
        {m_letterStrip, {Press::Left, Press::DoubleClick, Press::Right}},
        {m_restZone, {Press::Left, Press::Right}},
        {m_toolBar, {Press::DoubleClick}},
    }};
    for (const SwitchSurface& surface : switchSurfaces) {
        auto takes = [presses = surface.takes](Press press) {
            return std::ranges::count(presses, press) > 0;
        };
        connect(surface.area, &ClickArea::pressed, this, [this, takes](Press press) {
            if (takes(press))
                run([this, press] { switchDown(m_form, press); });
        });
        connect(surface.area, &ClickArea::released, this, [this, takes](Press press) {
            if (takes(press))
                run([this, press] { switchUp(m_form, press); });
        });
    }
    connect(m_surface, &ClickArea::pointerMoved, this, handler(&MainForm::FormMouseMove));
    connect(m_restZone, &ClickArea::pointerMoved, this, handler(&MainForm::Panel2MouseMove));
    auto keyPress = [this](int key) { run([this, key] { m_form.KeyButtonPress(key); }); };
    connect(m_panel, &KeyboardPanel::keyClicked, this, keyPress);
    connect(m_wordStrip, &StripView::keyClicked, this, keyPress);
    connect(m_letterStrip, &StripView::keyClicked, this, keyPress);
    connect(m_lowerBox, &ScanBox::entryPicked, this, [this](int step) {
        const int index = m_form.keyboard().position + step;
        run([this, index] { m_form.ComboBox1Change(index); });
    });
    // The change runs on every move of the user, also one that keeps the position.
    connect(m_speedBar, &QSlider::actionTriggered, this, [this] {
        QTimer::singleShot(0, this, [this] {
            run([this] { m_form.speed().userMoves(m_speedBar->value()); });
        });
    });
    connect(m_notepad, &NotepadView::userEdited, this,
            [this](std::size_t pos, std::size_t removed, const std::string& inserted) {
                run([&] { m_form.notepad().userEdit(pos, removed, inserted); });
            });
    connect(m_notepad, &NotepadView::userSelected, this,
            [this](std::size_t start, std::size_t length) {
                run([&] {
                    m_form.notepad().setSelStart(static_cast<notepad::Offset>(start));
                    if (length > 0)
                        m_form.notepad().setSelLength(static_cast<notepad::Offset>(length));
                });
            });
    // A toolbar button runs the command of its menu item.
    connect(m_toolBar, &ToolBar::buttonClicked, this, [this](int index) {
        static constexpr std::array<std::string_view, 4> kItems = {"Ouvrir1", "Enregistrer1",
                                                                   "Imprimer1", "Modedemploi1"};
        chooseMenuItem(kItems[static_cast<std::size_t>(index)]);
    });
    // An edit of a font box is a change, each keystroke and each pick.
    auto boxEdit = [this](void (form::MainForm::*h)(std::string_view)) {
        return [this, h](const QString& text) {
            const std::string bytes = toCp1252(text).value_or(text.toStdString());
            run([this, h, &bytes] { (m_form.*h)(bytes); });
        };
    };
    connect(m_keyboardFontBox, &QComboBox::editTextChanged, this,
            boxEdit(&MainForm::ComboBox2Change));
    connect(m_toolBar->fontBox(), &QComboBox::editTextChanged, this,
            boxEdit(&MainForm::ComboBox4Change));
    connect(m_toolBar->sizeBox(), &QComboBox::editTextChanged, this,
            boxEdit(&MainForm::ComboBox5Change));
    m_focusFollower = connect(&application, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { followFocus(now); });
    application.installEventFilter(&m_switchKeys);
}

} // namespace letrano::app
