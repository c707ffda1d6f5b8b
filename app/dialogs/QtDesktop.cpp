// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/QtDesktop.h"

#include "app/dialogs/NotepadFontDialog.h"
#include "notepad/DocumentsFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace letrano::app {

// Puts the core's questions to the user as modal Qt boxes over m_parent and turns each outcome
// into the core's types. Both file requests go through choose(bool), which starts in dialogFolder,
// and an abandoned file or font dialog comes back as nullopt.
QtDesktop::QtDesktop(QWidget* parent, settings::ProgramPaths paths)
    : m_parent(parent), m_paths(std::move(paths)) {}

QString QtDesktop::dialogFolder() const {
    // Not installed, the program takes a folder worked out from its resources and creates nothing
    // here.
    if (!m_paths.installed)
        return QString::fromStdString(notepad::documentsFolder(m_paths.resources));
    // Made when missing; should that fail, the dialog starts in the user's documents.
    const QString textes = QString::fromStdString(m_paths.documents);
    QDir().mkpath(textes);
    return textes;
}

notepad::ConfirmationBox::Answer QtDesktop::ask(const std::string& message) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QString::fromStdString(message), QMessageBox::NoButton, m_parent);
    QPushButton* oui = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* non = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    // Escape and the close button answer "Annuler" too.
    QPushButton* annuler = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    // Enter answers "Oui" unless the focus has moved.
    box.setDefaultButton(oui);
    box.setEscapeButton(annuler);
    box.exec();
    // The buttons are compared by pointer, since exec's result is opaque for buttons added with
    // their own captions.
    if (box.clickedButton() == oui)
        return Answer::Oui;
    if (box.clickedButton() == non)
        return Answer::Non;
    return Answer::Annuler;
}

std::optional<std::string> QtDesktop::chooseToOpen() { return choose(false); }

std::optional<std::string> QtDesktop::chooseToSave() { return choose(true); }

std::optional<std::string> QtDesktop::choose(bool saving) {
    QFileDialog dialog(m_parent);
    dialog.setNameFilter(QStringLiteral("Fichiers texte (*.TXT *.txt)"));
    // A name typed without a suffix gains one: "lettre" comes back as "lettre.TXT".
    dialog.setDefaultSuffix(QStringLiteral("TXT"));
    dialog.setDirectory(dialogFolder());
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (saving) {
        // The dialog asks itself before naming an existing file.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // AnyFile also accepts a name that does not exist yet, so the caller of chooseToOpen
        // cannot count on finding a file there.
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The path leaves as UTF-8, toStdString's encoding, not as Windows-1252.
    return dialog.selectedFiles().front().toStdString();
}

} // namespace letrano::app

namespace letrano::app {

std::optional<notepad::FontChoice> QtDesktop::choose(const notepad::FontChoice& start) {
    NotepadFontDialog dialog(start, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

} // namespace letrano::app
