// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/NotepadFontDialog.h"

#include "app/dialogs/QtFontChoice.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace letrano::app {

// Adds a text colour to Qt's font dialog, kept in m_colour beside the font. The constructor must
// create the button before its first showColour, which sets that button's icon; chooseColour
// changes the colour and calls showColour again, and choice joins it to the font.
NotepadFontDialog::NotepadFontDialog(const notepad::FontChoice& start, QWidget* parent)
    : QFontDialog(parent), m_colour(qtColour(start)) {
    // The colour button lives in Qt's own dialog, never in the desktop's.
    setOption(QFontDialog::DontUseNativeDialog);
    setCurrentFont(qtFont(start));
    auto* buttons = findChild<QDialogButtonBox*>();
    m_colourButton = buttons->addButton(QStringLiteral("Couleur..."), QDialogButtonBox::ActionRole);
    connect(m_colourButton, &QPushButton::clicked, this, &NotepadFontDialog::chooseColour);
    showColour();
}

notepad::FontChoice NotepadFontDialog::choice() const {
    // selectedFont is what Qt records when the dialog is accepted, so call this after exec has
    // returned Accepted.
    return fontChoice(selectedFont(), m_colour);
}

void NotepadFontDialog::chooseColour() {
    QColorDialog colours(m_colour.isValid() ? m_colour : palette().color(QPalette::Text), this);
    colours.setOption(QColorDialog::DontUseNativeDialog);
    // Cancelling leaves m_colour as it was, even invalid, though the box opened on the palette's
    // text colour.
    if (colours.exec() != QDialog::Accepted)
        return;
    m_colour = colours.selectedColor();
    showColour();
}

void NotepadFontDialog::showColour() {
    // The palette's colour stands in for display only; m_colour stays invalid.
    const QColor shown = m_colour.isValid() ? m_colour : palette().color(QPalette::Text);
    QPixmap swatch(16, 16);
    swatch.fill(shown);
    m_colourButton->setIcon(swatch);
    // Qt names its sample so that it can be found.
    if (auto* sample = findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
        QPalette colours = sample->palette();
        colours.setColor(QPalette::Text, shown);
        sample->setPalette(colours);
    }
}

} // namespace letrano::app
