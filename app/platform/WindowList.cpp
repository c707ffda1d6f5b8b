// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/WindowList.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace letrano::app {

namespace {

// Reads window properties over a private Xlib connection and asks the window manager to activate a
// window by a message to the root. The queries rest on cardinals() and stringProperty(), which
// return an empty value on failure, so a missing property and a vanished window look alike to
// their callers. Nothing is cached: the window list is read afresh at each question. Xlib's error
// handler is process-wide, so the constructor installs one that recognises this connection and the
// destructor puts the former one back.
constexpr auto ActivationWait = std::chrono::milliseconds(1000);
constexpr auto ActivationPoll = std::chrono::milliseconds(10);
// Within the wait, a request can be repeated about four times, near 200, 400, 600 and 800 ms.
constexpr auto ActivationRetry = std::chrono::milliseconds(200);
// Source indication of a pager: the window manager obeys it without focus-stealing rules.
constexpr long PagerSource = 2;

// Errors on the list's own connection are a window gone between the list and the
// question; those of other connections go to the handler that was there before.
Display* listDisplay = nullptr;
XErrorHandler previousHandler = nullptr;

// Xlib's default handler ends the process on a protocol error, so a window closed between two
// calls would otherwise stop the program.
int ignoreOwnErrors(Display* display, XErrorEvent* error) {
    if (display == listDisplay)
        return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

// A window property of 32-bit items (Xlib hands them as longs).
std::vector<unsigned long> cardinals(Display* display, Window window, const char* name,
                                     Atom type) {
    std::vector<unsigned long> values;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 4096 items are read. An absent property or one of
    // another type still returns Success, but with no items.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False,
                           type, &actualType, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        auto* items = reinterpret_cast<unsigned long*>(data);
        values.assign(items, items + count);
    }
    // Xlib may allocate data even when the format is not the expected one, so freeing it does not
    // depend on the test above.
    if (data)
        XFree(data);
    return values;
}

std::string stringProperty(Display* display, Window window, const char* name, Atom type) {
    std::string value;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Here 1024 units of four bytes cap the text at 4096 bytes. The value takes its length from
    // the count, not from the first zero, which keeps the zeros inside WM_CLASS.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                           type, &actualType, &format, &count, &after, &data) == Success &&
        data && format == 8)
        value.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    return value;
}

} // namespace

std::unique_ptr<WindowList> WindowList::open() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return nullptr;
    Display* display = XOpenDisplay(name);
    if (!display)
        return nullptr;
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<WindowList>(new WindowList(display));
}

WindowList::WindowList(_XDisplay* display) : m_display(display) {
    listDisplay = display;
    previousHandler = XSetErrorHandler(ignoreOwnErrors);
}

WindowList::~WindowList() {
    XSetErrorHandler(previousHandler);
    listDisplay = nullptr;
    XCloseDisplay(m_display);
}

std::vector<DesktopWindow> WindowList::windows() {
    std::vector<DesktopWindow> found;
    const Window root = DefaultRootWindow(m_display);
    // A window that closes during this loop still gives an entry, with its id and whatever could
    // be read before it went.
    for (unsigned long id : cardinals(m_display, root, "_NET_CLIENT_LIST", XA_WINDOW)) {
        DesktopWindow window;
        window.id = id;
        window.title = stringProperty(m_display, id, "_NET_WM_NAME",
                                      XInternAtom(m_display, "UTF8_STRING", False));
        if (window.title.empty())
            window.title = stringProperty(m_display, id, "WM_NAME", XA_STRING);
        // WM_CLASS holds the instance then the class, each ended by a zero.
        const std::string classes = stringProperty(m_display, id, "WM_CLASS", XA_STRING);
        // For "xterm", zero, "XTerm", zero: the first zero is at 5 and the second at 11, so 11 - 5
        // - 1 = 5 characters are taken from 6, "XTerm". Without a second zero the count is huge
        // and substr stops at the end.
        const auto end = classes.find('\0');
        if (end != std::string::npos)
            window.application = classes.substr(end + 1, classes.find('\0', end + 1) - end - 1);
        const auto pid = cardinals(m_display, id, "_NET_WM_PID", XA_CARDINAL);
        window.processId = pid.empty() ? 0 : static_cast<unsigned>(pid.front());
        found.push_back(std::move(window));
    }
    return found;
}

bool WindowList::exists(unsigned long window) {
    for (unsigned long id :
         cardinals(m_display, DefaultRootWindow(m_display), "_NET_CLIENT_LIST", XA_WINDOW))
        if (id == window)
            return true;
    return false;
}

std::optional<std::string> WindowList::titleOf(unsigned long window) {
    // Tells the two empty cases apart: a listed window without a title gives an empty string, an
    // unlisted one gives nothing.
    if (!exists(window))
        return std::nullopt;
    std::string title = stringProperty(m_display, window, "_NET_WM_NAME",
                                       XInternAtom(m_display, "UTF8_STRING", False));
    return title.empty() ? stringProperty(m_display, window, "WM_NAME", XA_STRING) : title;
}

std::optional<bool> WindowList::hasWindowOf(unsigned process) {
    const auto listed =
        cardinals(m_display, DefaultRootWindow(m_display), "_NET_CLIENT_LIST", XA_WINDOW);
    // An empty list reads the same as an absent one, so a desktop without windows also gives
    // nothing rather than false.
    if (listed.empty())
        return std::nullopt;
    for (unsigned long id : listed) {
        const auto pid = cardinals(m_display, id, "_NET_WM_PID", XA_CARDINAL);
        if (!pid.empty() && pid.front() == process)
            return true;
    }
    return false;
}

unsigned long WindowList::active() {
    const auto values =
        cardinals(m_display, DefaultRootWindow(m_display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // Zero is no valid window id in X11, so it stands for no active window.
    return values.empty() ? 0 : values.front();
}

void WindowList::request(unsigned long window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    // The event names the window to activate but is sent to the root, where the window manager
    // listens.
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = PagerSource;
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(active());
    XSendEvent(m_display, DefaultRootWindow(m_display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // Xlib buffers what it sends; the flush makes the request leave now.
    XFlush(m_display);
}

bool WindowList::activate(unsigned long window) {
    const auto start = std::chrono::steady_clock::now();
    auto asked = start;
    request(window);
    // Blocks the calling thread while it polls. The steady clock keeps a change of the system time
    // from stretching or cutting the wait.
    while (std::chrono::steady_clock::now() - start < ActivationWait) {
        if (active() == window)
            return true;
        // An application raising itself at the same moment (a field given the focus
        // presents its window) may come after the request: it is made again.
        if (std::chrono::steady_clock::now() - asked >= ActivationRetry) {
            request(window);
            asked = std::chrono::steady_clock::now();
        }
        std::this_thread::sleep_for(ActivationPoll);
    }
    // A last look catches an activation that came during the final sleep.
    return active() == window;
}

} // namespace letrano::app
