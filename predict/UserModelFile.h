// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "predict/UserModel.h"

#include <cstddef>
#include <string>

namespace letrano::predict {

// A word file is a few hundred kilobytes at most; anything bigger is not one.
inline constexpr std::size_t kMaxUserModelFileBytes = 8 * 1024 * 1024;

// The model stored at path. A missing, unreadable, oversized or damaged file, or a path
// that is no regular file, gives an empty model, silently: losing the learnt words must
// never stop the user writing.
UserModel readUserModel(const std::string& path);

// Stores the model at path. The new file is written beside the old one (beside the file
// a symbolic link leads to, the link kept), flushed to disk and then put in its place, so
// a failure part way leaves the old file whole. Throws letrano::Failure
// "Impossible d'écrire dans <path>" when the file cannot be written; no temporary file
// is left behind.
void writeUserModel(const std::string& path, const UserModel& model);

} // namespace letrano::predict
