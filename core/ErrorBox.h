// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace letrano {

// The error box: titled "Letrano", the error icon, one OK button.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void showError(const std::string& text) = 0;
};

} // namespace letrano
