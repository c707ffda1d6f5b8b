// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace letrano {

// The cause of a failed file operation as the user reads it: in French, worded as
// the Windows desktop words it, without a final full stop.
const char* systemErrorText(int errorNumber);

// The cause when a path names a device, a pipe or a socket instead of a file.
const char* notARegularFileText();

} // namespace letrano
