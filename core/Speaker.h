// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace letrano {

// The desktop's voice. Texts are UTF-8.
class Speaker {
public:
    virtual ~Speaker() = default;
    // Why nothing can be said (no speech service, no French voice), or nothing when
    // the voice is there.
    virtual std::optional<std::string> unavailable() const = 0;
    // Starts saying `text`, cutting off whatever was being said.
    virtual void say(const std::string& text) = 0;
    virtual void stop() = 0;
};

} // namespace letrano
