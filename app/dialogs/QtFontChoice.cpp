// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/QtFontChoice.h"

#include "app/platform/Cp1252Text.h"

#include <algorithm>

namespace letrano::app {

namespace {

// As the boxes pass names: Windows-1252 when it can hold them.
std::string coreText(const QString& text) {
    return toCp1252(text).value_or(text.toStdString());
}

} // namespace

QFont qtFont(const notepad::FontChoice& choice) {
    QFont font(fromCp1252(choice.name));
    // Any size is passed on; Qt needs a positive one to draw at all.
    font.setPointSize(std::max(1, choice.size));
    if (choice.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(choice.weight));
    else
        font.setBold(choice.bold);
    font.setItalic(choice.italic);
    if (!choice.style.empty())
        font.setStyleName(fromCp1252(choice.style));
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeOut);
    return font;
}

QColor qtColour(const notepad::FontChoice& choice) {
    if (!choice.colour)
        return {};
    return QColor::fromRgb(0xFF000000u | *choice.colour);
}

notepad::FontChoice fontChoice(const QFont& font, const QColor& colour) {
    notepad::FontChoice choice;
    choice.name = coreText(font.family());
    choice.size = font.pointSize();
    choice.bold = font.bold();
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikeOut = font.strikeOut();
    choice.style = coreText(font.styleName());
    choice.weight = font.weight();
    if (colour.isValid())
        choice.colour = colour.rgb() & 0xFFFFFFu;
    return choice;
}

} // namespace letrano::app
