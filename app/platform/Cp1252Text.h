// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace letrano::app {

// The core's Windows-1252 bytes as the widgets' text, and back.
QString fromCp1252(std::string_view bytes);
// Nothing when a character has no Windows-1252 byte.
std::optional<std::string> toCp1252(const QString& text);

} // namespace letrano::app
