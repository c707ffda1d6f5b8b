// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace letrano::send {

// How a destination can be written into: through its field's editable text on the
// accessibility bus, by keys typed into its window (X11), or only through the clipboard.
enum class Way { Bus, Keys, Clipboard };

// A place of another application where the user's text can go. `id` is the
// desktop's own handle (a bus path, a window number): the core only compares it.
// Texts are UTF-8.
struct Destination {
    std::string id;
    std::string application; // "Mousepad"
    std::string window;      // the window's title, "Sans titre 1"
    std::string field;       // the field's accessible name, empty for a whole window
    Way way = Way::Bus;
    bool password = false;   // a password field: never written into

    bool operator==(const Destination&) const = default;
};

// What became of a send.
struct Delivery {
    enum class Outcome {
        Sent,    // the text is in the destination (checked by reading it back where possible)
        Copied,  // only the clipboard could take it
        Failed,  // nothing arrived: `reason` says why, in French
    };
    Outcome outcome = Outcome::Failed;
    std::string reason;
    bool returnSent = false; // the Return key went after the text, when asked
};

// The desktop's side of writing into other applications. The core asks; the
// adapter on the accessibility bus and X11 (or the driver's fake) answers.
class Destinations {
public:
    virtual ~Destinations() = default;
    // Why nothing can be written elsewhere (no accessibility bus...), or nothing.
    virtual std::optional<std::string> unavailable() const = 0;
    // The text field of another application that last had the keyboard focus, if any.
    virtual std::optional<Destination> lastFocused() = 0;
    // Every place that can be written into now, the last focused first: the editable
    // fields of other applications' windows, and on X11 the windows without one.
    virtual std::vector<Destination> list() = 0;
    // The destination as the desktop shows it now, its window's title perhaps changed, or
    // nothing once it has gone; as it was where the desktop cannot tell. Asked after
    // every event: it answers from what it already knows, without waiting on another
    // application.
    virtual std::optional<Destination> current(const Destination& destination) {
        return destination;
    }
    // The user chose it: on X11 its window is raised and focused.
    virtual void choose(const Destination& destination) = 0;
    // Puts `text` into the destination at its caret, then Return when `withReturn`.
    virtual Delivery send(const Destination& destination, const std::string& text,
                          bool withReturn) = 0;
};

} // namespace letrano::send
