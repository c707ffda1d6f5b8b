// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/JournalFile.h"

#include "core/FileWrites.h"
#include "core/SystemErrorText.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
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
        if (count <= 0)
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
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The file at `path` opened and locked for this program alone; -1 when another
// program holds it or it cannot be opened (errno then tells why).
int openLocked(const std::string& path, int flags) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | flags, 0600);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            errno = EWOULDBLOCK;
            return -1;
        }
        if (stillAt(fd, path))
            return fd;
        ::close(fd);
    }
    errno = EWOULDBLOCK;
    return -1;
}


// A free name beside `path` for a journal that cannot be read: never over another.
std::string setAsideName(const std::string& path) {
    for (int n = 1;; ++n) {
        // Appended piece by piece: GCC 12 at -O3 warns wrongly on a literal added to a
        // temporary string (GCC bug 105329).
        std::string name = path + ".illisible";
        if (n > 1) {
            name += '-';
            name += std::to_string(n);
        }
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0)
            return name;
    }
}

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
    Found found;
    for (int n = 1; n <= kNames; ++n) {
        const std::string name = nameOf(n);
        const int fd = openLocked(name, 0);
        if (fd < 0)
            continue;
        std::string bytes;
        readAll(fd, bytes);
        JournalReading reading = readJournal(bytes, m_maxText);
        if (reading.kind == Kind::Damaged || reading.kind == Kind::Unreadable) {
            // Kept under another name, never deleted: what it holds may still be read.
            std::string aside = setAsideName(name);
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

bool JournalFile::claim() {
    int error = 0;
    for (int n = 1; n <= kNames; ++n) {
        const std::string name = nameOf(n);
        const int fd = openLocked(name, O_CREAT);
        if (fd < 0) {
            if (errno != EWOULDBLOCK)
                error = errno;
            continue;
        }
        struct stat status {};
        // A journal left by a program that ended while another ran is given back by a
        // later start, not written over.
        if (::fstat(fd, &status) == 0 && status.st_size == 0) {
            m_fd = fd;
            m_ownPath = name;
            m_size = 0;
            m_wholeSize = 0;
            return true;
        }
        ::close(fd);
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
    const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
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
    if (m_failureTold || !m_onFailure)
        return;
    m_failureTold = true;
    m_onFailure(error == 0 ? "Letrano est déjà ouvert plusieurs fois sur ces dossiers"
                           : systemErrorText(error));
}

} // namespace letrano::recovery
