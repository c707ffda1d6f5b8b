// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace letrano {

// Writes all of `bytes` to the open file `fd`, again after an interruption; false when
// the system refuses part of them (errno tells why).
bool writeAll(int fd, std::string_view bytes);

// Makes a rename or a removal in the folder of `path` durable. Some file systems refuse
// to sync a folder; the change is made already then, so that is not a failure.
void syncFolderOf(const std::string& path);

} // namespace letrano
