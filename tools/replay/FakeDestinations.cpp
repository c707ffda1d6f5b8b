// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/FakeDestinations.h"

#include "send/DestinationNames.h"

#include <algorithm>

namespace letrano::replay {

// Plays, in memory, the destinations a text can be sent to, and records what is done to them. Each
// is a field found by its id; the id last focused or chosen decides what lastFocused gives and
// what heads the list. A removed field keeps its entry, marked gone, so list, current and send
// each test that mark. send files the text by the destination's way: with the field, or on a
// clipboard common to all.
FakeDestinations::Field* FakeDestinations::find(const std::string& id) {
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [&](const Field& field) { return field.destination.id == id; });
    return found == m_fields.end() ? nullptr : &*found;
}

void FakeDestinations::add(send::Destination destination, bool readOnly) {
    // A known id is renewed in place: it is present again, with the new destination and read-only
    // state, but what it received and its count of Returns carry over.
    if (Field* field = find(destination.id)) {
        *field = {std::move(destination), false, readOnly, field->received, field->returns};
        return;
    }
    m_fields.push_back({std::move(destination), false, readOnly, {}, 0});
}

void FakeDestinations::remove(const std::string& id) {
    if (Field* field = find(id))
        field->gone = true;
    if (m_focused == id)
        m_focused.reset();
}

void FakeDestinations::focus(const std::string& id) { m_focused = id; }

std::optional<send::Destination> FakeDestinations::lastFocused() {
    if (!m_focused)
        return std::nullopt;
    const Field* field = find(*m_focused);
    return field ? std::optional(field->destination) : std::nullopt;
}

std::vector<send::Destination> FakeDestinations::list() {
    // As the desktop does, the last focused first; a password field is listed too,
    // and it is for the core to leave it out.
    std::vector<send::Destination> listed;
    for (const Field& field : m_fields) {
        if (field.gone)
            continue;
        // With A, B and C added in that order and B focused, the list is B, A, C.
        if (field.destination.id == m_focused)
            listed.insert(listed.begin(), field.destination);
        else
            listed.push_back(field.destination);
    }
    return listed;
}

void FakeDestinations::choose(const send::Destination& destination) {
    m_chosen.push_back(destination.id);
    m_focused = destination.id;
}

std::optional<send::Destination> FakeDestinations::current(const send::Destination& destination) {
    const Field* field = find(destination.id);
    if (!field || field->gone)
        return std::nullopt;
    // The stored destination, not the caller's copy, which an add with the same id may have
    // outdated.
    return field->destination;
}

send::Delivery FakeDestinations::send(const send::Destination& destination,
                                      const std::string& text, bool withReturn) {
    using Outcome = send::Delivery::Outcome;
    Field* field = find(destination.id);
    if (!field || field->gone)
        return {Outcome::Failed, send::kGone};
    // Tested before the way is looked at: a read-only destination records nothing, not even on the
    // clipboard.
    if (field->readOnly)
        return {Outcome::Failed, send::kRefused};
    switch (field->destination.way) {
    case send::Way::Clipboard:
        m_clipboard.push_back(text);
        return {Outcome::Copied, {}};
    case send::Way::Keys:
        // Keys go to any window, Return as well.
        field->received.push_back(text);
        field->returns += withReturn ? 1 : 0;
        return {Outcome::Sent, {}, withReturn};
    case send::Way::Bus:
        // The bus's field here has no default action: Return cannot follow.
        field->received.push_back(text);
        return {Outcome::Sent, {}, false};
    }
    // Only a way outside the three cases gets here.
    return {Outcome::Failed, {}};
}

} // namespace letrano::replay
