// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/FileDocumentStore.h"

#include "core/Failure.h"
#include "core/FileWrites.h"
#include "core/SystemErrorText.h"
#include "notepad/OldVersions.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace letrano::notepad {

namespace {

namespace fs = std::filesystem;

constexpr const char* kWriteError = "Erreur d'écriture dans le flux";
// As many links in a row as the system itself follows.
constexpr int kMostLinks = 40;

[[noreturn]] void failOpening(const std::string& path, const char* cause) {
    throw Failure("Impossible d'ouvrir le fichier \"" + path + "\". " + cause);
}

[[noreturn]] void failCreating(const std::string& path, const char* cause) {
    throw Failure("Impossible de créer le fichier \"" + path + "\". " + cause);
}

// Closes the descriptor it holds.
struct Descriptor {
    explicit Descriptor(int opened) : fd(opened) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Closes now: whether what was written reached the file.
    bool close() { return ::close(std::exchange(fd, -1)) == 0; }

    int fd;
};

// A new file beside the target, removed again unless it took the target's place.
struct TemporaryFile {
    TemporaryFile(const std::string& target, mode_t mode) {
        const fs::path folder = fs::path(target).parent_path();
        // A name left by a run cut short is skipped, never reused: it may not be ours.
        for (int attempt = 0; attempt < 100; ++attempt) {
            path = (folder / (".letrano-" + std::to_string(::getpid()) + "-" +
                              std::to_string(attempt) + ".tmp"))
                       .string();
            file.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (file.fd >= 0 || errno != EEXIST)
                break;
        }
        error = file.fd < 0 ? errno : 0;
    }
    ~TemporaryFile() {
        if (error == 0 && !kept)
            ::unlink(path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    std::string path;
    Descriptor file{-1};
    int error = 0;
    bool kept = false;
};


// The file a chain of links ends at, relative links read from the folder of the link;
// the path itself when it is no link. A link to nothing yet ends at the file it names,
// which the save then creates.
std::string finalTarget(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        std::error_code error;
        const fs::path link = fs::read_symlink(current, error);
        if (error)
            failCreating(path, systemErrorText(error.value()));
        current = (link.is_absolute() ? link : fs::path(current).parent_path() / link).string();
    }
    failCreating(path, systemErrorText(ELOOP));
}

// The replacing file gets the old one's owner and group where the user may give them,
// then its permissions: a change of owner clears the set-ID bits.
bool keepOwnerAndMode(int fd, const struct stat& old) {
    // Only the superuser gives a file away, and a group only to its members; EINVAL
    // comes for an owner this system cannot name. The file is then the user's own.
    const auto notAllowed = [] { return errno == EPERM || errno == EINVAL; };
    mode_t mode = old.st_mode & 07777;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (!notAllowed())
            return false;
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 && !notAllowed())
            return false;
        // The old owner's set-ID rights are not handed to the user's file.
        mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    }
    return ::fchmod(fd, mode) == 0;
}


// Reserves the room of the new bytes so that writing them cannot run out of space. A
// reservation that fails may have made the file longer already: it gets its old length
// back; its bytes were never touched.
bool reserveRoom(int fd, off_t oldLength, off_t length) {
    if (length == 0 || ::posix_fallocate(fd, 0, length) == 0)
        return true;
    struct stat now {};
    if (::fstat(fd, &now) != 0 || now.st_size != oldLength) {
        // Nothing more can be done if this fails too; the failure is reported either way.
        [[maybe_unused]] const int restored = ::ftruncate(fd, oldLength);
    }
    return false;
}

// Whether the folder refuses the temporary file, or refuses it the old file's place: a
// folder the user may not write, a shared folder (sticky) where the file is another
// user's, a file mounted on its own.
bool noPlaceBeside(int code) {
    return code == EACCES || code == EPERM || code == EBUSY;
}

// The old bytes of a document about to be written over, in a new file of the user's
// alone, on the disk before the first new byte is. It goes again unless kept.
class OldVersionCopy {
public:
    OldVersionCopy(const std::string& path, const std::string& target,
                   const std::optional<std::string>& folder) {
        if (!folder)
            throw Failure("Impossible de créer le fichier \"" + path +
                          "\". Son ancienne version n'a nulle part où être gardée");
        if (const int code = make(*folder, target); code != 0) {
            if (!m_path.empty())
                ::unlink(m_path.c_str());
            throw Failure("Impossible de créer le fichier \"" + path +
                          "\". Son ancienne version n'a pas pu être gardée dans \"" + *folder +
                          "\" : " + systemErrorText(code));
        }
    }
    ~OldVersionCopy() {
        if (!m_path.empty() && !m_kept)
            ::unlink(m_path.c_str());
    }
    OldVersionCopy(const OldVersionCopy&) = delete;
    OldVersionCopy& operator=(const OldVersionCopy&) = delete;

    const std::string& path() const { return m_path; }
    void keep() { m_kept = true; }
    // The new bytes are on the disk: the copy goes for good.
    void remove() {
        ::unlink(m_path.c_str());
        syncFolderOf(m_path);
        m_path.clear();
    }

private:
    // 0, or why the copy could not be made; a copy begun is removed again.
    int make(const std::string& folder, const std::string& target) {
        const Descriptor source(::open(target.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
        if (source.fd < 0)
            return errno;
        const std::string name = fs::path(target).filename().string();
        Descriptor copy(-1);
        // A copy that an earlier save left is the user's old text: never replaced.
        for (int attempt = 1; attempt <= 100 && copy.fd < 0; ++attempt) {
            const std::string candidate =
                (fs::path(folder) / oldVersionName(name, attempt)).string();
            copy.fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (copy.fd >= 0)
                m_path = candidate;
            else if (errno != EEXIST)
                return errno;
        }
        if (copy.fd < 0)
            return EEXIST;
        // A write that takes nothing sets no errno; the copy is not made all the same.
        errno = EIO;
        if (::fchmod(copy.fd, 0600) != 0 || !copyAll(source.fd, copy.fd) || ::fsync(copy.fd) != 0 ||
            !copy.close())
            return errno;
        syncFolderOf(m_path);
        return 0;
    }

    static bool copyAll(int from, int to) {
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(from, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return got == 0;
            if (!writeAll(to, std::string_view(buffer, static_cast<std::size_t>(got))))
                return false;
        }
    }

    std::string m_path;
    bool m_kept = false;
};

// A writable document whose folder will not take a temporary file in its place is
// written over, after its room is reserved and its old version is kept aside.
void rewriteInPlace(const std::string& path, const std::string& target, std::string_view bytes,
                    const std::optional<std::string>& oldVersions,
                    FileDocumentStore::Writer writeNew) {
    Descriptor file(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.fd < 0)
        failCreating(path, systemErrorText(errno));
    struct stat before {};
    if (::fstat(file.fd, &before) != 0)
        failCreating(path, systemErrorText(errno));
    OldVersionCopy copy(path, target, oldVersions);
    const auto length = static_cast<off_t>(bytes.size());
    // A reservation that fails leaves the old bytes untouched: the copy is not needed.
    if (!reserveRoom(file.fd, before.st_size, length))
        throw Failure(kWriteError);
    if (!writeNew(file.fd, bytes) || ::ftruncate(file.fd, length) != 0 || ::fsync(file.fd) != 0 ||
        !file.close()) {
        copy.keep();
        throw Failure(std::string(kWriteError) + ". L'ancienne version est gardée dans \"" +
                      copy.path() + "\"");
    }
    copy.remove();
}

// Only a regular file is a document: a device may never end and a pipe may never come.
void checkReadable(const std::string& path, const struct stat& status, std::size_t capacity) {
    if (S_ISDIR(status.st_mode))
        failOpening(path, systemErrorText(EISDIR));
    if (!S_ISREG(status.st_mode))
        failOpening(path, notARegularFileText());
    if (static_cast<std::uintmax_t>(status.st_size) > capacity)
        throw Failure(Notepad::kBeyondCapacity);
}

} // namespace

FileDocumentStore::FileDocumentStore(std::size_t capacity, Writer writeNew)
    : m_capacity(capacity), m_writeNew(writeNew) {}

std::vector<std::string> FileDocumentStore::oldVersionsKept() const {
    std::vector<std::string> copies;
    if (!m_oldVersions)
        return copies;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(*m_oldVersions, error)) {
        std::error_code ignored;
        if (documentOfOldVersion(entry.path().filename().string()) &&
            entry.is_regular_file(ignored))
            copies.push_back(entry.path().string());
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

std::string FileDocumentStore::read(const std::string& path) {
    // Looked at before it is opened, since opening a device can set it going; and again
    // once open, in case it changed in between.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        failOpening(path, systemErrorText(errno));
    checkReadable(path, status, m_capacity);
    // Opening a pipe without a writer would wait for one.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd < 0)
        failOpening(path, systemErrorText(errno));
    if (::fstat(file.fd, &status) != 0)
        failOpening(path, systemErrorText(errno));
    checkReadable(path, status, m_capacity);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    // The file may grow while it is read: one byte beyond the capacity is enough to refuse.
    while (bytes.size() <= m_capacity) {
        const std::size_t wanted = std::min(sizeof buffer, m_capacity + 1 - bytes.size());
        const ssize_t got = ::read(file.fd, buffer, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failOpening(path, systemErrorText(errno));
        if (got == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    throw Failure(Notepad::kBeyondCapacity);
}

void FileDocumentStore::write(const std::string& path, std::string_view bytes) {
    const std::string target = finalTarget(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        failCreating(path, systemErrorText(errno));
    if (exists) {
        if (S_ISDIR(old.st_mode))
            failCreating(path, systemErrorText(EISDIR));
        if (!S_ISREG(old.st_mode))
            failCreating(path, notARegularFileText());
        // The rename asks only the folder; the file's own permission decides.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            failCreating(path, systemErrorText(errno));
    }

    // A new file gets the mode any program gives it. A replacing one stays the user's
    // alone until it has the old file's owner and then its mode.
    TemporaryFile temporary(target, exists ? 0600 : 0666);
    if (temporary.error != 0) {
        if (exists && noPlaceBeside(temporary.error)) {
            rewriteInPlace(path, target, bytes, m_oldVersions, m_writeNew);
            return;
        }
        failCreating(path, systemErrorText(temporary.error));
    }
    if (exists && !keepOwnerAndMode(temporary.file.fd, old))
        failCreating(path, systemErrorText(errno));
    if (!m_writeNew(temporary.file.fd, bytes) || ::fsync(temporary.file.fd) != 0 ||
        !temporary.file.close())
        throw Failure(kWriteError);
    if (::rename(temporary.path.c_str(), target.c_str()) != 0) {
        const int code = errno;
        if (exists && noPlaceBeside(code)) {
            rewriteInPlace(path, target, bytes, m_oldVersions, m_writeNew);
            return;
        }
        failCreating(path, systemErrorText(code));
    }
    temporary.kept = true;
    syncFolderOf(target);
}

bool FileDocumentStore::exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace letrano::notepad
