// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace letrano {

// The text of the error box: the failure's message, with a full stop added when its
// last character has a code above that of ".".
std::string errorBoxText(const std::string& message);

} // namespace letrano
