// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/JournalFile.h"

#include "core/FileWrites.h"
#include "core/SystemErrorText.h"

#include <cerrno>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace letrano::recovery {

namespace {


bool readAll(int fd, std::string& bytes) {
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return false;
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::pread(fd, bytes.data() + done, bytes.size() - done,
                                      static_cast<off_t>(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    bytes.resize(done);
    return true;
}

// Whether `fd`, locked, is still the file at `path`: another program may have removed
// or replaced it between the open and the lock.
bool stillAt(int fd, const std::string& path) {
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// What was found at a journal's name.
struct Opened {
    enum class How {
        Locked, // opened and locked for this program alone: `fd`
        Absent,
        Held,   // another running program owns it
        Link,   // a link, never followed
        Failed, // `error` tells why, 0 for something that is not a file
    };
    How how = How::Absent;
    int fd = -1;
    int error = 0;
};

// The file at `path` opened without following a link, and locked.
Opened openLocked(const std::string& path, int flags) {
    using How = Opened::How;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | flags,
                              0600);
        if (fd < 0) {
            if (errno == ENOENT && !(flags & O_CREAT))
                return {How::Absent};
            struct stat named {};
            if (errno == ELOOP && ::lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode))
                return {How::Link};
            return {How::Failed, -1, errno};
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return {How::Failed};
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return {How::Held};
        }
        if (stillAt(fd, path))
            return {How::Locked, fd};
        ::close(fd);
    }
    return {How::Held};
}

std::string fileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// A free name for `path` with `suffix`: never over another file.
std::string freeName(const std::string& path, const char* suffix) {
    for (int n = 1;; ++n) {
        // Appended piece by piece: GCC 12 at -O3 warns wrongly on a literal added to a
        // temporary string (GCC bug 105329).
        std::string name = path;
        name += suffix;
        if (n > 1) {
            name += '-';
            name += std::to_string(n);
        }
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0)
            return name;
    }
}

// The process id in the name of a journal's compaction under way, "<journal>.<pid>.tmp";
// 0 when `name` is not one.
pid_t compactionOwner(const std::string& name, const std::string& journalName) {
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() <= journalName.size() + 1 + kEnd.size() || !name.starts_with(journalName) ||
        name[journalName.size()] != '.' || !name.ends_with(kEnd))
        return 0;
    const std::string digits =
        name.substr(journalName.size() + 1, name.size() - journalName.size() - 1 - kEnd.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return static_cast<pid_t>(std::stol(digits));
}

bool running(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

} // namespace

JournalFile::JournalFile(std::string path, std::size_t maxText)
    : m_path(std::move(path)), m_maxText(maxText) {}

JournalFile::~JournalFile() { release(); }

std::string JournalFile::nameOf(int n) const {
    if (n == 1)
        return m_path;
    const std::filesystem::path path(m_path);
    return (path.parent_path() /
            (path.stem().string() + "-" + std::to_string(n) + path.extension().string()))
        .string();
}

JournalFile::Found JournalFile::recover() {
    using Kind = JournalReading::Kind;
    using How = Opened::How;
    removeLeftovers();
    Found found;
    for (int n = 1; n <= kNames; ++n) {
        const std::string name = nameOf(n);
        Opened opened = openLocked(name, 0);
        std::string bytes;
        if (opened.how == How::Locked && !readAll(opened.fd, bytes)) {
            const int error = errno;
            ::close(opened.fd);
            opened = {How::Failed, -1, error};
        }
        if (opened.how == How::Link) {
            // Renamed itself, never what it points to: another file's text is not the
            // user's, and the journal is not written through it.
            std::string aside = freeName(name, ".lien");
            if (::rename(name.c_str(), aside.c_str()) != 0)
                aside = name;
            if (found.linkSetAsideAs.empty())
                found.linkSetAsideAs = aside;
            continue;
        }
        if (opened.how == How::Failed) {
            // Never written over nor removed: a later start that can read it gives it
            // back.
            if (found.unopened.empty()) {
                found.unopened = name;
                found.unopenedCause =
                    opened.error == 0 ? notARegularFileText() : systemErrorText(opened.error);
            }
            continue;
        }
        if (opened.how != How::Locked)
            continue;
        const int fd = opened.fd;
        JournalReading reading = readJournal(bytes, m_maxText);
        if (reading.kind == Kind::Damaged || reading.kind == Kind::Unreadable) {
            // Kept under another name, never deleted: what it holds may still be read.
            std::string aside = freeName(name, ".illisible");
            if (::rename(name.c_str(), aside.c_str()) != 0)
                aside.clear();
            ::close(fd);
            if (found.setAsideAs.empty())
                found.setAsideAs = aside;
            if (!reading.state) {
                found.reading.kind = Kind::Unreadable;
                continue;
            }
            found.reading = std::move(reading);
            return found;
        }
        if (!reading.state) {
            ::unlink(name.c_str());
            ::close(fd);
            continue;
        }
        // A tail cut short goes, so that what is appended follows the last whole event.
        if (reading.usedBytes < bytes.size() &&
            ::ftruncate(fd, static_cast<off_t>(reading.usedBytes)) == 0)
            bytes.resize(reading.usedBytes);
        ::lseek(fd, 0, SEEK_END);
        m_fd = fd;
        m_ownPath = name;
        m_size = bytes.size();
        m_wholeSize = bytes.size();
        found.reading = std::move(reading);
        return found;
    }
    return found;
}

void JournalFile::removeLeftovers() const {
    const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        pid_t owner = 0;
        for (int n = 1; n <= kNames && owner == 0; ++n)
            owner = compactionOwner(name, fileNameOf(nameOf(n)));
        // A compaction under way is its program's until that program has ended.
        if (owner <= 0 || owner == ::getpid() || running(owner))
            continue;
        const std::string path = entries->path().string();
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillAt(fd, path))
            ::unlink(path.c_str());
        ::close(fd);
    }
}

bool JournalFile::claim() {
    using How = Opened::How;
    int error = 0;
    for (int n = 1; n <= kNames; ++n) {
        const std::string name = nameOf(n);
        const Opened opened = openLocked(name, O_CREAT);
        if (opened.how == How::Failed)
            error = opened.error;
        if (opened.how != How::Locked)
            continue;
        struct stat status {};
        // A journal left by a program that ended while another ran is given back by a
        // later start, not written over.
        if (::fstat(opened.fd, &status) == 0 && status.st_size == 0) {
            m_fd = opened.fd;
            m_ownPath = name;
            m_size = 0;
            m_wholeSize = 0;
            return true;
        }
        ::close(opened.fd);
    }
    failed(error);
    return false;
}

void JournalFile::write(JournalBatch batch) {
    std::vector<JournalBatch> batches;
    batches.push_back(std::move(batch));
    write(std::move(batches));
}

void JournalFile::write(std::vector<JournalBatch> batches) {
    if (batches.empty())
        return;
    m_failedNow = false;
    keep(std::move(batches));
    if (m_failureTold && !m_failedNow && m_unwritten.empty()) {
        // Said again should it fail once more.
        m_failureTold = false;
        if (m_onCaughtUp)
            m_onCaughtUp();
    }
}

void JournalFile::keep(std::vector<JournalBatch> batches) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (batches[i].wholeText)
            first = i;
    }
    if (batches[first].wholeText) {
        // Everything before a whole text is of no more use: the file starts over.
        m_unwritten = journal::kHeader;
        for (std::size_t i = first; i < batches.size(); ++i)
            batches[i].encode(m_unwritten);
        if ((m_fd >= 0 || claim()) && rewrite(m_unwritten))
            m_unwritten.clear();
        return;
    }
    if (m_fd < 0 && m_unwritten.empty())
        m_unwritten = journal::kHeader;
    for (const JournalBatch& batch : batches)
        batch.encode(m_unwritten);
    if (m_fd < 0 && !claim())
        return;
    if (m_unwritten.starts_with(journal::kHeader) && m_size > 0) {
        // What could not be written since began with a whole text: the file starts
        // over with it.
        if (rewrite(m_unwritten))
            m_unwritten.clear();
        return;
    }
    if (append(m_unwritten))
        m_unwritten.clear();
    compactIfDue();
}

bool JournalFile::append(const std::string& bytes) {
    if (writeAll(m_fd, bytes) && ::fdatasync(m_fd) == 0) {
        m_size += bytes.size();
        return true;
    }
    const int error = errno;
    // A record half written would end what a start can read: it goes, and is written
    // again whole with the next event.
    if (::ftruncate(m_fd, static_cast<off_t>(m_size)) == 0)
        ::lseek(m_fd, static_cast<off_t>(m_size), SEEK_SET);
    failed(error);
    return false;
}

bool JournalFile::rewrite(const std::string& bytes) {
    // The new file is locked before it takes the journal's name, so that the name is
    // never free for another program to take.
    const std::string temporary = m_ownPath + "." + std::to_string(::getpid()) + ".tmp";
    // Made anew: what has this name is a leftover of an ended program of the same id,
    // or a link that must not be written through.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool done = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && writeAll(fd, bytes) &&
                ::fdatasync(fd) == 0 && ::rename(temporary.c_str(), m_ownPath.c_str()) == 0;
    const int error = errno;
    if (!done) {
        if (fd >= 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
        }
        failed(error);
        return false;
    }
    syncFolderOf(m_ownPath);
    ::lseek(fd, 0, SEEK_END);
    ::close(m_fd);
    m_fd = fd;
    m_size = bytes.size();
    m_wholeSize = bytes.size();
    return true;
}

void JournalFile::compactIfDue() {
    if (m_size < kCompactFloor || m_size < 2 * m_wholeSize)
        return;
    std::string bytes;
    if (!readAll(m_fd, bytes))
        return;
    const JournalReading reading = readJournal(bytes, m_maxText);
    if (reading.state)
        rewrite(journal::snapshot(*reading.state));
}

void JournalFile::discard() {
    m_unwritten.clear();
    if (m_fd < 0)
        return;
    // Removed while still locked: no other program can have taken it meanwhile.
    ::unlink(m_ownPath.c_str());
    syncFolderOf(m_ownPath);
    release();
}

void JournalFile::release() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_ownPath.clear();
}

void JournalFile::failed(int error) {
    m_failedNow = true;
    if (m_failureTold || !m_onFailure)
        return;
    m_failureTold = true;
    m_onFailure(error == 0 ? "Letrano est déjà ouvert plusieurs fois sur ces dossiers"
                           : systemErrorText(error));
}

} // namespace letrano::recovery
