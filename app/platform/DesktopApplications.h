// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace letrano::app {

// Opens a file with the desktop's application for its type. False when the desktop has
// none: no launcher, or, on a freedesktop system, no application chosen for the type
// itself (a plain text editor taking the RTF as text would show its code).
bool openWithDesktopApplication(const QString& path);

} // namespace letrano::app
