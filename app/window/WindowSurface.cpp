// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's widgets, made and laid in their places.
#include "app/window/MainWindow.h"

#include "app/dialogs/SwitchSettingsDialog.h"
#include "notepad/FontFamilies.h"

#include <QFontDatabase>
#include <QLabel>

#include <string>
#include <utility>
#include <vector>

namespace letrano::app {

namespace {

QLabel* makeLabel(QWidget* parent, const char* text, int left, int top, int width, int height) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(left, top, width, height);
    // The desktop's font may be wider than the one the places were made for.
    label->adjustSize();
    // Presses and pointer moves on a label are nobody's.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

// The notepad's place; while the probable letters are shown, their strip takes its top.
constexpr QRect kNotepadPlace(8, 328, 777, 209);
constexpr int kLetterStripTop = 328;
constexpr int kLetterStripRoom = 28;

} // namespace

void MainWindow::placeNotepad(bool underLetters) {
    const QRect place = underLetters ? kNotepadPlace.adjusted(0, kLetterStripRoom, 0, 0)
                                     : kNotepadPlace;
    if (m_notepad->geometry() != place)
        m_notepad->setGeometry(place);
}

void MainWindow::buildSurface() {
    m_surface = new ClickArea(this);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSize(8);
    m_surface->setFont(windowFont);
    setCentralWidget(m_surface);

    m_toolBar = new ToolBar(m_surface);
    m_toolBar->setGeometry(0, 0, 800, 40);
    m_toolBar->setAttribute(Qt::WA_NoMousePropagation);

    // In the order the focus moves through them.
    m_lowerBox = new ScanBox(m_surface);
    m_lowerBox->setGeometry(8, 296, 65, 21);
    m_lowerBox->setAccessibleName(QStringLiteral("Élément balayé, minuscules"));
    m_notepad = new NotepadView(m_form.notepad(), m_surface);
    m_notepad->setGeometry(kNotepadPlace);
    m_notepad->setAccessibleName(QStringLiteral("Texte"));
    m_speedBar = new QSlider(Qt::Horizontal, m_surface);
    m_speedBar->setAccessibleName(QStringLiteral("Balayage"));
    m_speedBar->setGeometry(0, 248, 161, 45);
    m_speedBar->setRange(scan::SpeedControl::kMinimum, scan::SpeedControl::kMaximum);
    m_speedBar->setValue(scan::SpeedControl::kDesignPosition);
    m_speedBar->setTickPosition(QSlider::TicksBelow);
    m_speedBar->setTickInterval(1);
    m_speedBar->setPageStep(1);
    m_speedBar->setAttribute(Qt::WA_NoMousePropagation);
    m_panel = new KeyboardPanel(m_surface);
    m_panel->setGeometry(160, 56, 625, 241);
    m_panel->setAttribute(Qt::WA_NoMousePropagation);
    // In the band between the keyboard and the notepad, right of the scan boxes.
    m_wordStrip = new StripView(StripView::kWords, m_surface);
    m_wordStrip->setGeometry(80, 300, 705, 25);
    m_wordStrip->setAttribute(Qt::WA_NoMousePropagation);
    // Under it, over the notepad's top while "Lettres probables" is ticked.
    m_letterStrip = new StripView(StripView::kLetters, m_surface);
    m_letterStrip->setGeometry(80, kLetterStripTop, 705, 25);
    m_letterStrip->setAttribute(Qt::WA_NoMousePropagation);
    m_keyboardFontBox = new QComboBox(m_surface);
    m_keyboardFontBox->setEditable(true);
    // Each keystroke is a change of its own: nothing completes what the user types.
    m_keyboardFontBox->setCompleter(nullptr);
    m_keyboardFontBox->setGeometry(8, 208, 145, 21);
    nameEditableBox(m_keyboardFontBox, QStringLiteral("Police du clavier"));
    m_keyboardFontBox->setAttribute(Qt::WA_NoMousePropagation);
    m_upperBox = new ScanBox(m_surface);
    m_upperBox->setGeometry(8, 296, 65, 21);
    m_upperBox->setAccessibleName(QStringLiteral("Élément balayé, majuscules"));
    m_restZone = new RestZone(m_surface);
    m_restZone->setGeometry(8, 56, 145, 129);
    m_restZone->setAttribute(Qt::WA_NoMousePropagation);

    // A label names its control for a screen reader too.
    makeLabel(m_surface, "Police du clavier", 8, 192, 78, 13)->setBuddy(m_keyboardFontBox);
    makeLabel(m_surface, "Balayage", 8, 232, 44, 13)->setBuddy(m_speedBar);
    m_phaseLabel = makeLabel(m_surface, "Label4", 168, 304, 32, 13);
    m_phaseLabel->hide();
    // Under the notepad, while the program writes into other applications.
    m_sendLine = new QLabel(m_surface);
    m_sendLine->setGeometry(8, 540, 777, 17);
    m_sendLine->setAttribute(Qt::WA_NoMousePropagation);
    m_sendLine->hide();

    // The screen's fonts: "Default" and every family once, in case-blind order.
    std::vector<std::string> screenFamilies;
    for (const QString& family : QFontDatabase::families())
        screenFamilies.push_back(family.toStdString());
    QStringList families;
    for (const std::string& family : notepad::fontBoxList(std::move(screenFamilies)))
        families.append(QString::fromStdString(family));
    m_keyboardFontBox->addItems(families);
    m_toolBar->fontBox()->addItems(families);

    setTabOrder(m_lowerBox, m_notepad);
    setTabOrder(m_notepad, m_speedBar);
    setTabOrder(m_speedBar, m_keyboardFontBox);
    setTabOrder(m_keyboardFontBox, m_upperBox);
}

} // namespace letrano::app
