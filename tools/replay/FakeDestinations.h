// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "send/Destinations.h"

#include <optional>
#include <string>
#include <vector>

namespace letrano::replay {

// Other applications as a script makes them: fields that receive the text as the
// desktop would (by the bus, by keys, or only on the clipboard), and record it.
class FakeDestinations final : public send::Destinations {
public:
    struct Field {
        send::Destination destination;
        bool gone = false;
        bool readOnly = false; // its text cannot be changed
        std::vector<std::string> received; // each text that arrived, UTF-8
        int returns = 0;                   // Return keys that followed
    };

    // A new field, or the same one named again with new texts.
    void add(send::Destination destination, bool readOnly = false);
    // Closed: no longer listed, and a send to it fails.
    void remove(const std::string& id);
    // The user clicked in it.
    void focus(const std::string& id);
    const std::vector<Field>& fields() const { return m_fields; }
    const std::vector<std::string>& clipboard() const { return m_clipboard; }
    const std::vector<std::string>& chosen() const { return m_chosen; }
    Field* find(const std::string& id);

    std::optional<std::string> unavailable() const override { return std::nullopt; }
    std::optional<send::Destination> lastFocused() override;
    std::vector<send::Destination> list() override;
    std::optional<send::Destination> current(const send::Destination& destination) override;
    void choose(const send::Destination& destination) override;
    send::Delivery send(const send::Destination& destination, const std::string& text,
                        bool withReturn) override;

private:
    std::vector<Field> m_fields;
    std::optional<std::string> m_focused;
    std::vector<std::string> m_clipboard;
    std::vector<std::string> m_chosen;
};

} // namespace letrano::replay
