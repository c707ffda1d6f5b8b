// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/Fonts.h"

#include <QColor>
#include <QFontDialog>

class QPushButton;

namespace letrano::app {

// The notepad font's dialog: Qt's own font dialog, with a "Couleur..." button beside
// its OK and Cancel since it has no colour of its own. The sample and the button show
// the colour chosen.
class NotepadFontDialog : public QFontDialog {
    Q_OBJECT
public:
    NotepadFontDialog(const notepad::FontChoice& start, QWidget* parent);

    // What the user accepted.
    notepad::FontChoice choice() const;
    // Invalid while the desktop's text colour holds.
    QColor colour() const { return m_colour; }

private:
    void chooseColour();
    void showColour();

    QColor m_colour;
    QPushButton* m_colourButton = nullptr;
};

} // namespace letrano::app
