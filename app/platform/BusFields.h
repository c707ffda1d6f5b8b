// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "send/Destinations.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace letrano::app {

// A text field of another application found on the accessibility bus.
struct BusField {
    send::Destination destination; // way Bus, or Keys when its text cannot be edited
    unsigned processId = 0;         // whose window it is in, to find that window on X11
};

// What the bus's events told of a field since it was handed out.
struct BusFieldNow {
    std::string window; // its window's title now
    bool gone = false;
};

// What became of a write through the bus.
struct BusWrite {
    enum class Outcome { Written, Gone, NotResponding, Password, Refused, NotArrived };
    Outcome outcome = Outcome::Gone;
};

// The text fields of the other applications on the accessibility bus (libatspi): the one
// that last had the focus, followed through the bus's focus events on the GLib main loop
// that Qt's event loop runs, and those a walk of the desktop finds. Joining the bus waits
// half a second at most, and goes on alone if the bus does not answer; every call to
// another application is bounded by a timeout of about a second, and an application
// that lets one expire is not asked again during that walk. Nothing of their text is
// kept or logged: names, the caret and the text just written, to check it.
class BusFields {
public:
    BusFields();
    ~BusFields();
    BusFields(const BusFields&) = delete;
    BusFields& operator=(const BusFields&) = delete;

    // Whether the bus has been joined, and the focus is followed.
    bool connected() const;
    std::optional<BusField> lastFocused();
    // The editable fields of other applications, at most `limit`, the last focused first,
    // password fields included (flagged) so that their windows are known.
    std::vector<BusField> fields(std::size_t limit);
    // The field a listing or the focus gave this id, if the bus still shows it.
    bool knows(const std::string& id) const;
    // Inserts `text` (UTF-8) at the field's caret, then reads it back there; never into a
    // field that is now a password field.
    BusWrite insert(const std::string& id, const std::string& text);
    // Gives the field the keyboard focus within its window.
    void focus(const std::string& id);
    // The field's default action (an entry's "activate"); false when it has none.
    bool activate(const std::string& id);
    // What the bus told of the field since; nothing when the id is not known. No
    // application is asked.
    std::optional<BusFieldNow> now(const std::string& id) const;
    // The process whose field it is, 0 when unknown.
    unsigned processOf(const std::string& id) const;

    // What the bus holds, known only to the source.
    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace letrano::app
