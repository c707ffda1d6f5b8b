// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/PhrasesDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace letrano::app {

namespace {

// Lets the user edit groups of phrases through ten buttons that all follow one path: addButton
// ties each to a method that hands the change, with the chosen rows and the typed text, to
// m_editing. That returns a problem to display or nothing, and on success show rebuilds both lists
// from m_editing and chooses a row again. The lists are thus only a view, whose rows serve as
// indices into the groups and phrases. No chosen row, or none to choose, is passed as kNone, the
// largest std::size_t.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::size_t rowOf(const QListWidget* list) {
    const int row = list->currentRow();
    return row < 0 ? kNone : static_cast<std::size_t>(row);
}

} // namespace

// Changes are made in m_editing as the buttons are pressed and "Annuler" does not undo them, so a
// caller should read groups() only once the dialog was accepted.
PhrasesDialog::PhrasesDialog(std::vector<phrases::PhraseGroup> groups, QWidget* parent)
    : QDialog(parent), m_editing(std::move(groups)) {
    setWindowTitle(QStringLiteral("Phrases"));
    m_groupList = new QListWidget(this);
    m_groupList->setAccessibleName(QStringLiteral("Groupes"));
    m_phraseList = new QListWidget(this);
    m_phraseList->setAccessibleName(QStringLiteral("Phrases du groupe"));
    m_phraseList->setWordWrap(true);
    m_text = new QLineEdit(this);
    m_text->setAccessibleName(QStringLiteral("Texte"));
    m_text->setPlaceholderText(QStringLiteral("Phrase ou nom de groupe"));
    m_message = new QLabel(this);
    m_message->setWordWrap(true);

    auto* groupButtons = new QVBoxLayout;
    addButton(groupButtons, "groupe-ajouter", QStringLiteral("Nouveau groupe"),
              &PhrasesDialog::addGroup);
    addButton(groupButtons, "groupe-renommer", QStringLiteral("Renommer"),
              &PhrasesDialog::renameGroup);
    addButton(groupButtons, "groupe-supprimer", QStringLiteral("Supprimer le groupe"),
              &PhrasesDialog::removeGroup);
    addButton(groupButtons, "groupe-monter", QStringLiteral("Monter"), &PhrasesDialog::groupUp);
    addButton(groupButtons, "groupe-descendre", QStringLiteral("Descendre"),
              &PhrasesDialog::groupDown);
    groupButtons->addStretch();
    auto* phraseButtons = new QVBoxLayout;
    addButton(phraseButtons, "phrase-ajouter", QStringLiteral("Ajouter"),
              &PhrasesDialog::addPhrase);
    addButton(phraseButtons, "phrase-modifier", QStringLiteral("Modifier"),
              &PhrasesDialog::changePhrase);
    addButton(phraseButtons, "phrase-supprimer", QStringLiteral("Supprimer"),
              &PhrasesDialog::removePhrase);
    addButton(phraseButtons, "phrase-monter", QStringLiteral("Monter"), &PhrasesDialog::phraseUp);
    addButton(phraseButtons, "phrase-descendre", QStringLiteral("Descendre"),
              &PhrasesDialog::phraseDown);
    phraseButtons->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Enregistrer"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Groupes"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Phrases du groupe"), this), 0, 2);
    grid->addWidget(m_groupList, 1, 0);
    grid->addLayout(groupButtons, 1, 1);
    grid->addWidget(m_phraseList, 1, 2);
    grid->addLayout(phraseButtons, 1, 3);
    grid->addWidget(m_text, 2, 0, 1, 4);
    grid->addWidget(m_message, 3, 0, 1, 4);
    grid->addWidget(buttons, 4, 0, 1, 4);
    grid->setColumnStretch(2, 2);
    grid->setColumnStretch(0, 1);

    connect(m_groupList, &QListWidget::currentRowChanged, this, [this](int row) {
        // The "group" property holds the row whose phrases are listed, so a signal for that same
        // row does not rebuild the lists and lose the chosen phrase.
        if (row >= 0 && m_phraseList->property("group").toInt() != row)
            show(static_cast<std::size_t>(row), kNone);
    });
    // A phrase chosen comes into the field, to be changed.
    connect(m_phraseList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_text->setText(m_phraseList->item(row)->text());
    });
    show(0, kNone);
    resize(760, 420);
}

// `change` points to one of the private methods, called on this dialog at each click. Its problem
// goes under the text field; a success empties the message, so that an old problem does not
// linger.
QPushButton* PhrasesDialog::addButton(QLayout* layout, const char* name, const QString& caption,
                                      std::optional<std::string> (PhrasesDialog::*change)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    // An auto-default button with the focus becomes the dialog's default, and Enter would then
    // press it.
    button->setAutoDefault(false);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, change] {
        const std::optional<std::string> problem = (this->*change)();
        m_message->setText(problem ? QString::fromStdString(*problem) : QString());
    });
    return button;
}

QPushButton* PhrasesDialog::button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

std::size_t PhrasesDialog::group() const { return rowOf(m_groupList); }

std::size_t PhrasesDialog::phrase() const { return rowOf(m_phraseList); }

std::string PhrasesDialog::typed() const { return m_text->text().toStdString(); }

void PhrasesDialog::show(std::size_t group, std::size_t phrase) {
    const std::vector<phrases::PhraseGroup>& groups = m_editing.groups();
    // A group past the end becomes the last one: after the removal of row 2 of three groups, 2 >=
    // 2 holds and row 1 is taken. Without groups it is kNone, and both lists stay empty.
    if (group >= groups.size())
        group = groups.empty() ? kNone : groups.size() - 1;
    // Choosing a phrase below would otherwise emit currentRowChanged and put its text in the
    // field, which addPhrase and removePhrase have just cleared.
    const QSignalBlocker blockGroups(m_groupList);
    const QSignalBlocker blockPhrases(m_phraseList);
    m_groupList->clear();
    for (const phrases::PhraseGroup& each : groups)
        m_groupList->addItem(QString::fromStdString(each.name));
    m_phraseList->clear();
    m_phraseList->setProperty("group", group == kNone ? -1 : static_cast<int>(group));
    if (group == kNone)
        return;
    m_groupList->setCurrentRow(static_cast<int>(group));
    for (const std::string& each : groups[group].phrases)
        m_phraseList->addItem(QString::fromStdString(each));
    // kNone is larger than any size, so it leaves no phrase chosen, as does an index past the end.
    if (phrase < groups[group].phrases.size())
        m_phraseList->setCurrentRow(static_cast<int>(phrase));
}

std::optional<std::string> PhrasesDialog::addGroup() {
    auto problem = m_editing.addGroup(typed());
    if (!problem) {
        m_text->clear();
        show(m_editing.groups().size() - 1, kNone);
    }
    return problem;
}

std::optional<std::string> PhrasesDialog::renameGroup() {
    auto problem = m_editing.renameGroup(group(), typed());
    // group() is read before show empties the list, so the row is still the renamed group's.
    if (!problem)
        show(group(), kNone);
    return problem;
}

std::optional<std::string> PhrasesDialog::removeGroup() {
    // After a removal this row holds the group that followed; show steps back when it was the
    // last.
    const std::size_t at = group();
    auto problem = m_editing.removeGroup(at);
    if (!problem)
        show(at, kNone);
    return problem;
}

// The chosen row follows the group: row 2 becomes 1. Row 0 is kept at 0, since 0 - 1 would wrap
// round to kNone.
std::optional<std::string> PhrasesDialog::groupUp() {
    const std::size_t at = group();
    auto problem = m_editing.moveGroup(at, -1);
    if (!problem)
        show(at == 0 ? 0 : at - 1, kNone);
    return problem;
}

std::optional<std::string> PhrasesDialog::groupDown() {
    const std::size_t at = group();
    auto problem = m_editing.moveGroup(at, 1);
    if (!problem)
        show(at + 1, kNone);
    return problem;
}

std::optional<std::string> PhrasesDialog::addPhrase() {
    const std::size_t at = group();
    auto problem = m_editing.addPhrase(at, typed());
    if (!problem) {
        m_text->clear();
        // The group is indexed only after m_editing accepted the phrase, and the last phrase is
        // chosen as the new one.
        show(at, m_editing.groups()[at].phrases.size() - 1);
    }
    return problem;
}

std::optional<std::string> PhrasesDialog::changePhrase() {
    auto problem = m_editing.changePhrase(group(), phrase(), typed());
    if (!problem)
        show(group(), phrase());
    return problem;
}

std::optional<std::string> PhrasesDialog::removePhrase() {
    const std::size_t at = phrase();
    auto problem = m_editing.removePhrase(group(), at);
    // Row `at` now holds the phrase that followed. Removing row 1 of four chooses the former row
    // 2; removing row 3 chooses none, because 3 < 3 fails.
    if (!problem) {
        m_text->clear();
        show(group(), at);
    }
    return problem;
}

std::optional<std::string> PhrasesDialog::phraseUp() {
    const std::size_t at = phrase();
    auto problem = m_editing.movePhrase(group(), at, -1);
    if (!problem)
        show(group(), at == 0 ? 0 : at - 1);
    return problem;
}

// Row 1 becomes 2, so pressing again carries the same phrase further down.
std::optional<std::string> PhrasesDialog::phraseDown() {
    const std::size_t at = phrase();
    auto problem = m_editing.movePhrase(group(), at, 1);
    if (!problem)
        show(group(), at + 1);
    return problem;
}

} // namespace letrano::app
