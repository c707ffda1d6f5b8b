// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/KeyTyping.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <set>
#include <thread>

namespace letrano::app {

namespace {

// When a text needs more characters than there are spare keycodes, the keycodes are
// mapped anew for the next ones after this pause, which lets the application handle the
// keys already typed with the mapping they were typed with.
constexpr auto RemapPause = std::chrono::milliseconds(100);

std::vector<char32_t> characters(const std::string& utf8) {
    std::vector<char32_t> found;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t value = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            value = (value << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        found.push_back(value);
        i += static_cast<std::size_t>(length);
    }
    return found;
}

// The keysym that types a Unicode character: Latin-1 as is, a few Windows-1252
// characters by their old keysyms, any other by its Unicode keysym.
unsigned long keysymOfCharacter(char32_t character) {
    switch (character) {
    case U'\n':
        return XK_Return;
    case U'\t':
        return XK_Tab;
    case U'\u0152':
        return XK_OE;
    case U'\u0153':
        return XK_oe;
    case U'\u0178':
        return XK_Ydiaeresis;
    case U'\u20AC':
        return XK_EuroSign;
    default:
        break;
    }
    if ((character >= 0x20 && character < 0x7F) || (character >= 0xA0 && character <= 0xFF))
        return character;
    return 0x01000000UL | character;
}

} // namespace

KeyTyping::KeyTyping(_XDisplay* display) : m_display(display) {
    int event = 0, error = 0, major = 0, minor = 0;
    m_available = XTestQueryExtension(m_display, &event, &error, &major, &minor);
}

KeyTyping::~KeyTyping() { restore(); }

void KeyTyping::loadMapping() {
    int minCode = 0, maxCode = 0;
    XDisplayKeycodes(m_display, &minCode, &maxCode);
    int perCode = 0;
    KeySym* symbols = XGetKeyboardMapping(m_display, static_cast<KeyCode>(minCode),
                                          maxCode - minCode + 1, &perCode);
    m_minCode = minCode;
    m_perCode = perCode;
    m_mapping.clear();
    m_spares.clear();
    if (!symbols)
        return;
    m_mapping.assign(symbols, symbols + static_cast<std::ptrdiff_t>((maxCode - minCode + 1) * perCode));
    XFree(symbols);
    // The highest keycodes first: they are the ones least likely to be on a real keyboard.
    for (int code = maxCode; code >= minCode; --code) {
        bool empty = true;
        for (int column = 0; column < perCode && empty; ++column)
            empty = m_mapping[static_cast<std::size_t>((code - minCode) * perCode + column)] == NoSymbol;
        if (empty || m_mapped.count(static_cast<unsigned>(code)))
            m_spares.push_back(static_cast<unsigned>(code));
    }
    m_shift = XKeysymToKeycode(m_display, XK_Shift_L);
}

bool KeyTyping::findKey(unsigned long keysym, Key& key) const {
    const int codes = m_perCode ? static_cast<int>(m_mapping.size()) / m_perCode : 0;
    for (int column = 0; column < 2 && column < m_perCode; ++column)
        for (int index = 0; index < codes; ++index) {
            const auto code = static_cast<unsigned>(m_minCode + index);
            if (m_mapped.count(code))
                continue;
            if (m_mapping[static_cast<std::size_t>(index * m_perCode + column)] == keysym) {
                key = {code, column == 1};
                return column == 0 || m_shift != 0;
            }
        }
    return false;
}

void KeyTyping::mapSpare(unsigned code, unsigned long keysym) {
    // The same keysym on both levels: Shift, if held, changes nothing.
    std::vector<KeySym> symbols(static_cast<std::size_t>(m_perCode), NoSymbol);
    symbols[0] = keysym;
    if (m_perCode > 1)
        symbols[1] = keysym;
    XChangeKeyboardMapping(m_display, static_cast<int>(code), m_perCode, symbols.data(), 1);
    m_mapped[code] = keysym;
}

void KeyTyping::press(const Key& key) {
    if (key.shift)
        XTestFakeKeyEvent(m_display, m_shift, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key.code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key.code, False, CurrentTime);
    if (key.shift)
        XTestFakeKeyEvent(m_display, m_shift, False, CurrentTime);
}

void KeyTyping::type(const std::string& text) {
    if (!m_available)
        return;
    loadMapping();
    const std::vector<char32_t> typed = characters(text);
    std::vector<unsigned long> keysyms;
    keysyms.reserve(typed.size());
    for (char32_t character : typed)
        keysyms.push_back(keysymOfCharacter(character));

    // Spare keycodes in use for the characters typed since the last remapping.
    std::set<unsigned> inUse;
    std::size_t nextSpare = 0;
    auto spareFor = [&](unsigned long keysym) -> unsigned {
        for (const auto& [code, mappedKeysym] : m_mapped)
            if (mappedKeysym == keysym) {
                inUse.insert(code);
                return code;
            }
        if (m_spares.empty())
            return 0;
        if (inUse.size() >= m_spares.size()) {
            XSync(m_display, False);
            std::this_thread::sleep_for(RemapPause);
            inUse.clear();
        }
        unsigned code = m_spares[nextSpare++ % m_spares.size()];
        while (inUse.count(code))
            code = m_spares[nextSpare++ % m_spares.size()];
        mapSpare(code, keysym);
        inUse.insert(code);
        return code;
    };

    // The spare keycodes the first characters need are mapped before any key is typed, so
    // the application has the whole mapping when it reads it for the first key.
    std::vector<Key> keys(keysyms.size());
    std::vector<bool> found(keysyms.size());
    for (std::size_t i = 0; i < keysyms.size(); ++i)
        found[i] = findKey(keysyms[i], keys[i]);
    for (std::size_t i = 0; i < keysyms.size() && inUse.size() < m_spares.size(); ++i)
        if (!found[i])
            spareFor(keysyms[i]);
    XSync(m_display, False);
    for (std::size_t i = 0; i < keysyms.size(); ++i) {
        if (!found[i]) {
            const unsigned code = spareFor(keysyms[i]);
            if (code == 0)
                continue;
            keys[i] = {code, false};
        }
        press(keys[i]);
    }
    XSync(m_display, False);
}

void KeyTyping::pressReturn() {
    if (!m_available)
        return;
    const KeyCode code = XKeysymToKeycode(m_display, XK_Return);
    if (code == 0)
        return;
    press({code, false});
    XSync(m_display, False);
}

void KeyTyping::restore() {
    if (m_mapped.empty())
        return;
    std::vector<KeySym> empty(static_cast<std::size_t>(m_perCode), NoSymbol);
    for (const auto& [code, keysym] : m_mapped)
        XChangeKeyboardMapping(m_display, static_cast<int>(code), m_perCode, empty.data(), 1);
    m_mapped.clear();
    XSync(m_display, False);
}

} // namespace letrano::app
