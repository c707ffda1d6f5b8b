// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace letrano::app {

// A top-level window as the window manager lists it.
struct DesktopWindow {
    unsigned long id = 0;
    std::string title;       // _NET_WM_NAME, else WM_NAME
    std::string application; // the class of WM_CLASS, "XTerm"
    unsigned processId = 0;  // _NET_WM_PID, 0 when it gives none
};

// The X11 desktop's windows through the window manager's hints (EWMH), on a connection
// of its own: the list of windows, the active one, and a request to activate one as a
// pager makes it. An error on a window that has just gone is taken as its absence.
class WindowList {
public:
    // Null without DISPLAY or when its server does not answer.
    static std::unique_ptr<WindowList> open();
    ~WindowList();
    WindowList(const WindowList&) = delete;
    WindowList& operator=(const WindowList&) = delete;

    _XDisplay* display() const { return m_display; }
    std::vector<DesktopWindow> windows();
    bool exists(unsigned long window);
    // The title of a window the list holds; nothing once it is not listed.
    std::optional<std::string> titleOf(unsigned long window);
    // Whether the list holds a window of the process; nothing when no window manager
    // lists windows.
    std::optional<bool> hasWindowOf(unsigned process);
    unsigned long active();
    // Asks the window manager to raise and focus `window`, then waits, a second at most,
    // until it is the active one, asking again now and then. False when it did not
    // become so.
    bool activate(unsigned long window);
private:
    explicit WindowList(_XDisplay* display);
    void request(unsigned long window);
    _XDisplay* m_display;
};

} // namespace letrano::app
