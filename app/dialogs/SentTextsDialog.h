// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "send/SentTexts.h"

#include <QDialog>
#include <QListWidget>

#include <cstddef>
#include <optional>

namespace letrano::app {

// "Textes envoyés...": the texts kept of the sends, newest first, each with its date
// and destination; the one chosen goes back into the notepad.
class SentTextsDialog : public QDialog {
public:
    SentTextsDialog(const send::SentTexts& sent, QWidget* parent);

    // The kept text chosen, as the record counts them (oldest first), if any.
    std::optional<std::size_t> chosen() const;
    QListWidget* list() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
    std::size_t m_count = 0;
};

} // namespace letrano::app
