/*
 * Puts the program's questions to the user through modal Qt boxes and returns the answers as plain
 * values. Each call builds its box, waits in exec or getFont until it closes, and keeps nothing of
 * the answer. A cancelled file or font box gives an empty optional, and a cancelled confirmation
 * gives Annuler.
 */
#include "app/QtDesktop.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace letrano::app {

QtDesktop::QtDesktop(QWidget* parent, QString documentsFolder)
    : m_parent(parent), m_folder(std::move(documentsFolder)) {}

notepad::ConfirmationBox::Answer QtDesktop::ask(const std::string& message) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QString::fromStdString(message), QMessageBox::NoButton, m_parent);
    QPushButton* oui = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* non = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    // Escape and the close button answer "Annuler" too.
    QPushButton* annuler = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    // Enter answers "Oui" unless the user moves to another button.
    box.setDefaultButton(oui);
    box.setEscapeButton(annuler);
    box.exec();
    // These buttons are custom ones, so the answer is found by comparing pointers, not from the
    // value exec returns.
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
    // A name typed without an extension gets this one: "notes" becomes "notes.TXT".
    dialog.setDefaultSuffix(QStringLiteral("TXT"));
    dialog.setDirectory(m_folder);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (saving) {
        // The dialog asks itself before naming an existing file.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // AnyFile also accepts a name that does not exist, so the caller may receive a path with
        // no file behind it.
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

} // namespace letrano::app

namespace letrano::app {

std::optional<notepad::FontChoice> QtDesktop::choose(const notepad::FontChoice& start) {
    QFont font(QString::fromStdString(start.name));
    // QFont needs a point size above zero, so a start size of 0 or -3 becomes 1.
    font.setPointSize(start.size > 0 ? start.size : 1);
    font.setBold(start.bold);
    font.setItalic(start.italic);
    bool accepted = false;
    // On cancel getFont still returns a font, the starting one; only the flag tells the two cases
    // apart.
    const QFont chosen = QFontDialog::getFont(&accepted, font, m_parent);
    if (!accepted)
        return std::nullopt;
    return notepad::FontChoice{chosen.family().toStdString(), chosen.pointSize(), chosen.bold(),
                               chosen.italic()};
}

} // namespace letrano::app
