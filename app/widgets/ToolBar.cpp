// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/ToolBar.h"

#include "app/platform/Pictures.h"

#include <QIcon>
#include <QLineEdit>
#include <QPainter>

namespace letrano::app {

namespace {

// Lays out the tool buttons and two editable boxes at fixed pixel places, and paints the lines
// around and between them. The constructor walks a table of button data, keeps each button at its
// table position and sends that same position out with buttonClicked(), so reordering the table
// changes what listeners receive. The boxes come from makeBox(), which also names them through
// nameEditableBox(). Painting relies on the same fixed places, so a moved control needs its
// separator moved too.
struct ToolButtonInfo {
    int left;
    const char* caption;
    const char* hint;
    // The base name under :/toolbar/, completed with ".bmp" and "_hot.bmp". It is read as Latin-1,
    // the caption and hint as UTF-8.
    const char* picture;
};

constexpr std::array<ToolButtonInfo, 4> kButtons = {{
    {0, "Ouvrir", "Afficher un texte existant", "ouvrir"},
    {57, "Enregistrer", "Enregistrer le texte affiché", "enregistrer"},
    {114, "Imprimer", "Imprimer le texte affiché", "imprimer"},
    {179, "Aide", "Mode d'emploi", "aide"},
}};

// The separators' left edges and widths.
constexpr std::array<std::pair<int, int>, 3> kSeparators = {{{171, 8}, {236, 29}, {410, 31}}};

constexpr std::array<const char*, 15> kSizes = {"8",  "10", "12", "14", "16", "18", "20", "22",
                                                "24", "26", "28", "30", "36", "48", "72"};

QComboBox* makeBox(QWidget* parent, int left, int width, const char* text, const char* hint,
                   const char* name) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Naming reaches into the line edit, which exists only once the box is editable, so
    // setEditable() comes first.
    nameEditableBox(box, QString::fromUtf8(name));
    // Each keystroke is a change of its own: nothing completes what the user types.
    box->setCompleter(nullptr);
    box->setGeometry(left, 7, width, 21);
    box->setToolTip(QString::fromUtf8(hint));
    box->setEditText(QString::fromUtf8(text));
    box->setAttribute(Qt::WA_NoMousePropagation);
    return box;
}

} // namespace

void nameEditableBox(QComboBox* box, const QString& name) {
    box->setAccessibleName(name);
    box->lineEdit()->setAccessibleName(name);
}

ToolBar::ToolBar(QWidget* parent) : ClickArea(parent) {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const ToolButtonInfo& info = kButtons[i];
        auto* button = new QToolButton(this);
        button->setGeometry(info.left, 2, 57, 36);
        button->setText(QString::fromUtf8(info.caption));
        button->setToolTip(QString::fromUtf8(info.hint));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        // A click on the button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAttribute(Qt::WA_NoMousePropagation);
        const QString name = QString::fromLatin1(info.picture);
        QIcon icon(transparentPicture(QStringLiteral(":/toolbar/%1.bmp").arg(name)));
        // The brighter set shows while the pointer is over the button.
        icon.addPixmap(transparentPicture(QStringLiteral(":/toolbar/%1_hot.bmp").arg(name)),
                       QIcon::Active);
        button->setIcon(icon);
        button->setIconSize(QSize(16, 16));
        const int index = static_cast<int>(i);
        connect(button, &QToolButton::clicked, this, [this, index] { emit buttonClicked(index); });
        m_buttons[i] = button;
    }
    m_fontBox = makeBox(this, 265, 145, "Polices", "Polices du bloc-notes", "Police du texte");
    m_sizeBox = makeBox(this, 441, 52, "Taille", "Taille de la police du bloc-notes", "Taille");
    for (const char* size : kSizes)
        m_sizeBox->addItem(QString::fromLatin1(size));
    // Adding the first size to an empty box selects it and puts "8" in the field; clearing the
    // choice and writing the text again undoes that.
    m_sizeBox->setCurrentIndex(-1);
    m_sizeBox->setEditText(QStringLiteral("Taille"));
}

void ToolBar::paintEvent(QPaintEvent* event) {
    ClickArea::paintEvent(event);
    QPainter painter(this);
    // Lines along the top and bottom edges, and the separators.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, height() - 2, width() - 1, height() - 2);
    // A separator is a dark line at the middle of its gap with a light one a pixel to its right:
    // {236, 29} gives 236 + 14, so x = 250 and 251.
    for (const auto& [left, width] : kSeparators)
        painter.drawLine(left + width / 2, 4, left + width / 2, height() - 6);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    for (const auto& [left, width] : kSeparators)
        painter.drawLine(left + width / 2 + 1, 4, left + width / 2 + 1, height() - 6);
}

} // namespace letrano::app
