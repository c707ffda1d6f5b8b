// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phrases/PhraseEditing.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <optional>
#include <string>
#include <vector>

namespace letrano::app {

// "Phrases...": the helper adds, changes, removes and orders the groups and their
// phrases. The text field gives a new group's name or a phrase; what cannot be kept is
// said under it. "Enregistrer" keeps the phrases.
class PhrasesDialog : public QDialog {
public:
    PhrasesDialog(std::vector<phrases::PhraseGroup> groups, QWidget* parent);

    const std::vector<phrases::PhraseGroup>& groups() const { return m_editing.groups(); }
    QListWidget* groupList() const { return m_groupList; }
    QListWidget* phraseList() const { return m_phraseList; }
    QLineEdit* text() const { return m_text; }
    QLabel* message() const { return m_message; }
    // The button of that caption ("Ajouter", "Monter" of the phrases...), by its object
    // name: "groupe-ajouter", "phrase-monter"...
    QPushButton* button(const char* name) const;

private:
    QPushButton* addButton(QLayout* layout, const char* name, const QString& caption,
                           std::optional<std::string> (PhrasesDialog::*change)());
    std::size_t group() const;
    std::size_t phrase() const;
    std::string typed() const;
    // Lists the groups and the chosen group's phrases again, keeping these chosen.
    void show(std::size_t group, std::size_t phrase);

    std::optional<std::string> addGroup();
    std::optional<std::string> renameGroup();
    std::optional<std::string> removeGroup();
    std::optional<std::string> groupUp();
    std::optional<std::string> groupDown();
    std::optional<std::string> addPhrase();
    std::optional<std::string> changePhrase();
    std::optional<std::string> removePhrase();
    std::optional<std::string> phraseUp();
    std::optional<std::string> phraseDown();

    phrases::PhraseEditing m_editing;
    QListWidget* m_groupList = nullptr;
    QListWidget* m_phraseList = nullptr;
    QLineEdit* m_text = nullptr;
    QLabel* m_message = nullptr;
};

} // namespace letrano::app
