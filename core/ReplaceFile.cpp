// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ReplaceFile.h"

#include "core/FileWrites.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace letrano {

namespace {


// A file reached through a symbolic link is replaced where the link points, so the link
// survives.
std::string resolveLink(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}


int createTemporaryBeside(const std::string& target, std::string& temporary, mode_t mode) {
    // A name left by an earlier run that was cut short is skipped, not reused.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary =
            target + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool replaceFile(const std::string& path, std::string_view bytes, FileAccess access) {
    const std::string target = resolveLink(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A file the user made read-only is left alone, as the desktop's writers do.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return false;

    // A private file is never readable by others, not even for the moment of writing.
    const bool ownerOnly = access == FileAccess::OwnerOnly;
    const mode_t allowed = ownerOnly ? 0600 : 0777;
    std::string temporary;
    const int fd = createTemporaryBeside(target, temporary, ownerOnly ? 0600 : 0666);
    if (fd < 0)
        return false;
    bool written = (!exists || ::fchmod(fd, old.st_mode & allowed) == 0) &&
                   writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        errno = error;
        return false;
    }
    syncFolderOf(target);
    return true;
}

} // namespace letrano
