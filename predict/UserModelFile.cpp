// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/UserModelFile.h"

#include "core/ReplaceFile.h"
#include "core/SystemErrorText.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace letrano::predict {

// Keeps the user's model in one file, read whole by loadFile and written whole through
// replaceFile. A failed read is an empty optional, which readUserModel turns into an empty model,
// while a failed write throws. storeUserModel reads the file again before writing and merges the
// new uses into what it finds.
std::optional<std::string> loadFile(const std::string& path) {
    // O_NONBLOCK: a named pipe put in the file's place must not hang the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    struct stat status {};
    // Asking the open descriptor, not the path, checks the very file that is then read.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= kMaxUserModelFileBytes) {
        bytes.emplace();
        std::array<char, 65536> buffer;
        while (bytes) {
            const ssize_t count = ::read(fd, buffer.data(), buffer.size());
            if (count == 0)
                break;
            if (count < 0) {
                // EINTR leaves bytes set, so the read is tried again; another error ends the loop.
                if (errno != EINTR)
                    bytes.reset();
                continue;
            }
            bytes->append(buffer.data(), static_cast<std::size_t>(count));
            if (bytes->size() > kMaxUserModelFileBytes)
                bytes.reset();
        }
    }
    ::close(fd);
    return bytes;
}

UserModel readUserModel(const std::string& path) {
    const std::optional<std::string> bytes = loadFile(path);
    if (!bytes)
        return {};
    return UserModel::parse(*bytes).value_or(UserModel{});
}

void writeUserModel(const std::string& path, const UserModel& model) {
    if (!replaceFile(path, model.serialize(), FileAccess::OwnerOnly))
        throw UserModelWriteFailure(path, systemErrorText(errno));
}

UserModel storeUserModel(const std::string& path, const UserModel& since, const UserModel& now) {
    const std::optional<std::string> bytes = loadFile(path);
    struct stat status {};
    // Only ENOENT means missing; a file that is there but unreadable must not pass for an empty
    // one.
    const bool missing = !bytes && ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
    std::optional<UserModel> stored =
        bytes ? UserModel::parse(*bytes) : missing ? std::optional(UserModel{}) : std::nullopt;
    // A word counted 3 in since, 5 in now and 4 in the file is stored with 4 + 2 = 6; without a
    // usable file, with 3 + 2 = 5.
    UserModel merged = now.mergedInto(stored ? *stored : since, since);
    writeUserModel(path, merged);
    return merged;
}

} // namespace letrano::predict
