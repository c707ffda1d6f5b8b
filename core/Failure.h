// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace letrano {

// A failure that reaches the event loop is shown in the error box; the running
// handler ends there and the next event runs normally.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ends the running command without showing anything.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

} // namespace letrano
