#include "notepad/Fonts.h"

#include "core/Failure.h"
#include "notepad/Cp1252.h"

#include <cstdint>

namespace letrano::notepad {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<int> integerFromText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hex ? hexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (hex) {
        // A hexadecimal number is a 32-bit pattern.
        const auto pattern = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        return negative ? -pattern : pattern;
    }
    const auto signedValue = negative ? -static_cast<std::int64_t>(value)
                                      : static_cast<std::int64_t>(value);
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(signedValue);
}

void Fonts::applyName(std::string& target, std::string_view name) {
    if (name.empty())
        return;
    target = std::string(name.substr(0, kNameLimit));
}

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
    m_comboBox4 = std::string(text);
    applyName(m_memo.name, text);
    applyName(m_dialogFont.name, text);
}

void Fonts::ComboBox5Change(std::string_view text) {
    m_comboBox5 = std::string(text);
    const auto size = integerFromText(text);
    if (!size)
        throw Failure("'" + cp1252ToUtf8(text) + "' n'est pas une valeur entière correcte");
    m_memo.size = *size;
    m_dialogFont.size = *size;
}

void Fonts::Polices1Click() {
    const auto chosen = m_dialog.choose(m_dialogFont);
    if (!chosen)
        return;
    m_memo = *chosen;
    m_dialogFont = *chosen;
    m_comboBox4 = chosen->name;
    m_comboBox5 = std::to_string(chosen->size);
}

} // namespace letrano::notepad
