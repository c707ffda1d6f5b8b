// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/Fonts.h"

#include "core/Failure.h"
#include "core/IntegerText.h"
#include "notepad/Cp1252.h"

namespace letrano::notepad {

void Fonts::applyName(std::string& target, std::string_view name) {
    if (name.empty())
        return;
    target = std::string(name.substr(0, kNameLimit));
}

// setMemoName and setMemoSize change m_memo alone, so the dialog's font and the boxes catch up
// with it here.
void Fonts::showBoxes() {
    m_comboBox2 = m_keyboard;
    m_dialogFont = m_memo;
    m_comboBox4 = m_memo.name;
    m_comboBox5 = std::to_string(m_memo.size);
}

void Fonts::ComboBox2Change(std::string_view text) {
    m_comboBox2 = std::string(text);
    setKeyboardName(text);
}

void Fonts::ComboBox4Change(std::string_view text) {
    // The box keeps the text as typed, even empty or too long; the two fonts take only what
    // applyName accepts.
    m_comboBox4 = std::string(text);
    applyName(m_memo.name, text);
    applyName(m_dialogFont.name, text);
}

void Fonts::ComboBox5Change(std::string_view text) {
    m_comboBox5 = std::string(text);
    const auto size = integerFromText(text);
    // When this throws, the box already shows the refused text but both sizes keep their old
    // value.
    if (!size)
        throw Failure("'" + cp1252ToUtf8(text) + "' n'est pas une valeur entière correcte");
    m_memo.size = *size;
    m_dialogFont.size = *size;
}

void Fonts::Polices1Click() {
    const auto chosen = m_dialog.choose(m_dialogFont);
    if (!chosen)
        return;
    // Copied whole, since the choice also carries style, weight, effects and colour, which no box
    // shows.
    m_memo = *chosen;
    m_dialogFont = *chosen;
    m_comboBox4 = chosen->name;
    m_comboBox5 = std::to_string(chosen->size);
}

} // namespace letrano::notepad
