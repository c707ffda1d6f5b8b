// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

struct _XDisplay;

namespace letrano::app {

// Types text into the window that has the keyboard focus with the X server's XTest
// extension, whatever the session's layout: a character the layout has is typed by its
// key (with Shift when it is on the shifted level), one it lacks through a spare keycode
// (one without keysyms) mapped to its keysym for the time of the typing; a line break is
// Return. The spare keycodes are given back by restore(), a little after the typing,
// since an application reads the mapping when it handles the key, not when it was sent.
class KeyTyping {
public:
    explicit KeyTyping(_XDisplay* display);
    ~KeyTyping();
    KeyTyping(const KeyTyping&) = delete;
    KeyTyping& operator=(const KeyTyping&) = delete;

    // Whether the server has XTest.
    bool available() const { return m_available; }
    // Types `text` (UTF-8) and waits until the server has taken every key.
    void type(const std::string& text);
    void pressReturn();
    // Gives the spare keycodes back their empty mapping.
    void restore();
    bool mapped() const { return !m_mapped.empty(); }

private:
    struct Key {
        unsigned code = 0;
        bool shift = false;
    };
    void loadMapping();
    bool findKey(unsigned long keysym, Key& key) const;
    void press(const Key& key);
    void mapSpare(unsigned code, unsigned long keysym);

    _XDisplay* m_display;
    bool m_available = false;
    int m_minCode = 0;
    int m_perCode = 0;
    std::vector<unsigned long> m_mapping; // the layout's keysyms, m_perCode for each code
    std::vector<unsigned> m_spares;
    unsigned m_shift = 0;
    std::map<unsigned, unsigned long> m_mapped; // spare keycode -> keysym it now types
};

} // namespace letrano::app
