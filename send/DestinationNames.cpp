// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "send/DestinationNames.h"

namespace letrano::send {

namespace {

constexpr std::string_view kDash = " – ";

} // namespace

std::string destinationName(const Destination& destination) {
    std::string name = destination.application;
    // A part is skipped when the name built so far already contains it as written: field "Sans
    // titre" adds nothing after "Mousepad – Sans titre 1". The check runs one way only, so a
    // window title that contains the application's name is still added whole.
    const auto add = [&name](const std::string& part) {
        if (part.empty() || name.find(part) != std::string::npos)
            return;
        // An empty application leaves no leading dash.
        if (!name.empty())
            name += kDash;
        name += part;
    };
    add(destination.window);
    add(destination.field);
    return name;
}

std::string destinationLine(const Destination& destination) {
    return "Vers : " + destinationName(destination);
}

std::string sentNotice(const Destination& destination, bool returnMissing) {
    std::string notice = "Texte envoyé vers " + destinationName(destination);
    if (returnMissing)
        notice += " ; la touche Entrée n'a pas pu suivre";
    return notice;
}

} // namespace letrano::send
