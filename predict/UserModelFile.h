// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Failure.h"
#include "predict/UserModel.h"

#include <cstddef>
#include <optional>
#include <string>

namespace letrano::predict {

// A word file is a few hundred kilobytes at most; anything bigger is not one.
inline constexpr std::size_t kMaxUserModelFileBytes = 8 * 1024 * 1024;

// The bytes of the user's file at path, or nothing when it is no regular file within
// kMaxUserModelFileBytes (checked while reading too: the file may grow meanwhile).
std::optional<std::string> loadFile(const std::string& path);

// The model stored at path. A missing, unreadable, oversized or damaged file, or a path
// that is no regular file, gives an empty model, silently: losing the learnt words must
// never stop the user writing.
UserModel readUserModel(const std::string& path);

// The words could not be written: the message names the file, the cause says why in the
// user's words ("Accès refusé").
class UserModelWriteFailure : public Failure {
public:
    UserModelWriteFailure(const std::string& path, std::string cause)
        : Failure("Impossible d'écrire dans " + path), m_cause(std::move(cause)) {}
    const std::string& cause() const { return m_cause; }

private:
    std::string m_cause;
};

// Stores the model at path, readable by its owner alone. The new file is written beside
// the old one (beside the file a symbolic link leads to, the link kept), flushed to disk
// and then put in its place, so a failure part way leaves the old file whole. Throws
// UserModelWriteFailure "Impossible d'écrire dans <path>" when the file cannot be
// written; no temporary file is left behind.
void writeUserModel(const std::string& path, const UserModel& model);

// Stores at path what the file holds now (another program on the same folders may have
// written it since) with what `now` learnt since `since`, the model as read or last
// stored, added; returns what was stored. A file that cannot be read is taken to hold
// `since`; a missing one, nothing. Throws as writeUserModel does.
UserModel storeUserModel(const std::string& path, const UserModel& since, const UserModel& now);

} // namespace letrano::predict
