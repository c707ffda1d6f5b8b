// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace letrano {

// The desktop's voice. Texts are UTF-8. A speech service may be slow to answer, or
// not answer at all: nothing here waits for its answers.
class Speaker {
public:
    virtual ~Speaker() = default;
    // Why nothing can be said (no speech service, no French voice), or nothing when
    // the voice is there or has not told yet. The first question starts the service.
    virtual std::optional<std::string> unavailable() const = 0;
    // Whether something asked of the service, its start included, has no answer yet.
    virtual bool waiting() const = 0;
    // Starts saying `text`, cutting off whatever was being said.
    virtual void say(const std::string& text) = 0;
    virtual void stop() = 0;
    // What was asked and not done yet is dropped: once the service answers, it would
    // be said out of its time.
    virtual void dropWaiting() = 0;
};

} // namespace letrano
