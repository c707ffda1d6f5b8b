// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "send/Destinations.h"

#include <functional>
#include <memory>

namespace letrano::app {

// The desktop's destinations, reached only once the core first asks, which it does
// only while writing into other applications is ticked: until then the program does
// not join the accessibility bus nor switch it on for the other applications.
class DestinationsOnDemand final : public send::Destinations {
public:
    using Make = std::function<std::unique_ptr<send::Destinations>()>;
    explicit DestinationsOnDemand(Make make) : m_make(std::move(make)) {}

    std::optional<std::string> unavailable() const override { return made().unavailable(); }
    std::optional<send::Destination> lastFocused() override { return made().lastFocused(); }
    std::vector<send::Destination> list() override { return made().list(); }
    std::optional<send::Destination> current(const send::Destination& destination) override {
        return made().current(destination);
    }
    void choose(const send::Destination& destination) override { made().choose(destination); }
    send::Delivery send(const send::Destination& destination, const std::string& text,
                        bool withReturn) override {
        return made().send(destination, text, withReturn);
    }

private:
    send::Destinations& made() const {
        if (!m_made)
            m_made = m_make();
        return *m_made;
    }

    Make m_make;
    mutable std::unique_ptr<send::Destinations> m_made;
};

} // namespace letrano::app
