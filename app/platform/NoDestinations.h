// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "send/Destinations.h"

namespace letrano::app {

// A desktop that offers no other application: nothing is listed, nothing is sent, and
// the window says why.
class NoDestinations final : public send::Destinations {
public:
    std::optional<std::string> unavailable() const override {
        return "Le bus d'accessibilité ne répond pas";
    }
    std::optional<send::Destination> lastFocused() override { return std::nullopt; }
    std::vector<send::Destination> list() override { return {}; }
    void choose(const send::Destination&) override {}
    send::Delivery send(const send::Destination&, const std::string&, bool) override {
        return {send::Delivery::Outcome::Failed, *unavailable()};
    }
};

} // namespace letrano::app
