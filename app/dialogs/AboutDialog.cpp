// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/AboutDialog.h"

#include "app/platform/Pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace letrano::app {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("A propos de"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(236, 173);
    QFont boxFont(QStringLiteral("MS Sans Serif"));
    boxFont.setPointSize(8);
    setFont(boxFont);

    auto* icon = new QLabel(this);
    icon->setGeometry(24, 32, 41, 41);
    icon->setPixmap(transparentPicture(QStringLiteral(":/about.bmp")));

    auto* name = new QLabel(QStringLiteral("Letrano"), this);
    name->setGeometry(80, 32, 129, 33);
    QFont nameFont(QStringLiteral("Microsoft Sans Serif"));
    nameFont.setPixelSize(29);
    nameFont.setBold(true);
    nameFont.setItalic(true);
    name->setFont(nameFont);
    QPalette blue = name->palette();
    // QLabel draws its text with the WindowText role; changing it on this label's own palette
    // leaves the other labels as they are.
    blue.setColor(QPalette::WindowText, Qt::blue);
    name->setPalette(blue);

    auto* version = new QLabel(QStringLiteral("Version 1.16"), this);
    version->move(88, 80);
    // No layout manages these labels, and move sets only the position, so the label takes its size
    // from its text here.
    version->adjustSize();

    // Free software: who receives it may share it, as the assistive software our users
    // already run.
    auto* licence = new QLabel(QStringLiteral("Logiciel libre, GNU GPL version 3 ou ultérieure"),
                               this);
    // The text wraps within 220 pixels. The label ends at 100 + 30 = 130, six pixels above the
    // button at 136, so a longer text needs the places below it moved too.
    licence->setGeometry(8, 100, 220, 30);
    licence->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    licence->setWordWrap(true);

    m_ok = new QPushButton(QStringLiteral(" O.K."), this);
    m_ok->setGeometry(80, 136, 75, 25);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    hide();
}

void AboutDialog::showModal() {
    // The same dialog is shown again each time and may keep its focus from the last showing, so
    // the button takes it back before exec blocks.
    m_ok->setFocus();
    exec();
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    // The box has no cancel button: Escape leaves it open.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handler would reject the dialog on Escape, so the event must end here.
        // Other keys go on to it, which is how Enter reaches the default button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace letrano::app
