// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/SentTextsDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace letrano::app {

// Shows the kept texts for one to be picked, and turns the pick back into an index of the record.
// The constructor fills the list from the last text to the first, while chosen() counts back from
// m_count, the number of texts at that time; the two must agree on this order. A row stays current
// after "Annuler" too, so chosen() matters only once the dialog was accepted.
SentTextsDialog::SentTextsDialog(const send::SentTexts& sent, QWidget* parent)
    : QDialog(parent), m_count(sent.texts().size()) {
    setWindowTitle(QStringLiteral("Textes envoyés"));
    m_list = new QListWidget(this);
    m_list->setAccessibleName(QStringLiteral("Textes envoyés"));
    m_list->setWordWrap(true);
    const auto& texts = sent.texts();
    for (auto kept = texts.rbegin(); kept != texts.rend(); ++kept) {
        m_list->addItem(QString::fromUtf8(kept->date) + QStringLiteral(" – ") +
                        QString::fromUtf8(kept->destination) + QLatin1Char('\n') +
                        QString::fromUtf8(kept->text));
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Remettre dans le bloc-notes"));
    // With no text kept there is nothing to give back, so only "Annuler" is left.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(m_list->count() > 0);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(560, 360);
}

std::optional<std::size_t> SentTextsDialog::chosen() const {
    const int row = m_list->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= m_count)
        return std::nullopt;
    // With 3 texts, row 0 gives 3 - 1 - 0 = 2, the newest, and row 2 gives 0, the oldest.
    return m_count - 1 - static_cast<std::size_t>(row);
}

} // namespace letrano::app
