// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorText.h"

namespace letrano {

std::string errorBoxText(const std::string& message) {
    // Messages are UTF-8: a multi-byte last character ends in a byte above '.', just
    // as its single Windows-1252 byte would.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

} // namespace letrano
