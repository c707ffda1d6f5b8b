// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace letrano::notepad {

// A font as the program keeps it: the name, the size in points, and the style, the
// effects and the colour the font dialog may choose.
struct FontChoice {
    std::string name;
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // The face as the dialog names it ("Light", "Condensed Bold") and its weight from 1
    // to 1000 (400 regular, 700 bold); empty and 0 when bold and italic say it all. The
    // weight picks the nearest face of another font that lacks that name.
    std::string style{};
    int weight = 0;
    // The text's colour as 0xRRGGBB; nothing keeps the desktop's text colour.
    std::optional<std::uint32_t> colour{};
    bool operator==(const FontChoice&) const = default;
};

// The font dialog, starting from a font: the user's choice, or nothing when cancelled.
class FontDialog {
public:
    virtual ~FontDialog() = default;
    virtual std::optional<FontChoice> choose(const FontChoice& start) = 0;
};

// The keyboard font, the notepad font, the font dialog's font and the three boxes
// that name them.
class Fonts {
public:
    static constexpr std::size_t kNameLimit = 31;

    explicit Fonts(FontDialog& dialog) : m_dialog(dialog) {}

    const FontChoice& memo() const { return m_memo; }
    const std::string& keyboard() const { return m_keyboard; }
    const FontChoice& dialogFont() const { return m_dialogFont; }
    const std::string& comboBox2() const { return m_comboBox2; }
    const std::string& comboBox4() const { return m_comboBox4; }
    const std::string& comboBox5() const { return m_comboBox5; }

    // A longer name keeps its first 31 characters; an empty one changes nothing.
    void setMemoName(std::string_view name) { applyName(m_memo.name, name); }
    void setKeyboardName(std::string_view name) { applyName(m_keyboard, name); }
    void setMemoSize(int points) { m_memo.size = points; }

    // The boxes are filled when the window is first shown.
    void showBoxes();

    void ComboBox2Change(std::string_view text);
    void ComboBox4Change(std::string_view text);
    void ComboBox5Change(std::string_view text);
    void Polices1Click();

private:
    static void applyName(std::string& target, std::string_view name);

    FontDialog& m_dialog;
    FontChoice m_memo{"MS Sans Serif", 12};
    std::string m_keyboard = "Courier New";
    FontChoice m_dialogFont{"MS Sans Serif", 8};
    std::string m_comboBox2;
    std::string m_comboBox4 = "Polices";
    std::string m_comboBox5 = "Taille";
};

} // namespace letrano::notepad
