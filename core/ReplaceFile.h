// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace letrano {

// Who may read a file put in place: as the old file allowed (new files as the umask
// says), or its owner alone, for what the program keeps of its user.
enum class FileAccess { AsBefore, OwnerOnly };

// Puts `bytes` in place of the file at path: written to a new file beside it (beside
// the file a symbolic link leads to, so the link stays), with the old file's
// permissions, flushed to disk, then renamed over it, and the rename made durable.
// False when that could not be done, errno telling why: the old file is then whole and
// no temporary file is left. A read-only file is not replaced. OwnerOnly makes a new
// file 0600 and takes from an old one what group and others may.
bool replaceFile(const std::string& path, std::string_view bytes,
                 FileAccess access = FileAccess::AsBefore);

} // namespace letrano
