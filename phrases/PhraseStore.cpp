// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrases/PhraseStore.h"

#include "core/ReplaceFile.h"
#include "core/SystemErrorText.h"
#include "phrases/ShippedPhrases.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace letrano::phrases {

namespace {

// Loads the phrases from their file, guards that file against losing lines, and writes new phrases
// back. usePath() starts from the shipped phrases and lets read() put the file's in their place.
// When the file cannot be read whole, or its bad lines cannot be copied aside, m_writable turns
// false and replace() leaves the file alone until the next usePath(). m_notice carries the reason
// out to the caller.
std::string fileNameOf(const std::string& path) {
    const std::size_t cut = path.find_last_of('/');
    return path.substr(cut == std::string::npos ? 0 : cut + 1);
}

// Made for the user alone before anything is written in it; the safe writing keeps
// the file's permissions.
bool writeOwnerOnly(const std::string& path, std::string_view bytes) {
    // O_EXCL makes this open fail when the file is already there, which is no error: only the
    // result of the write below counts.
    if (const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        fd >= 0)
        ::close(fd);
    return replaceFile(path, bytes, FileAccess::OwnerOnly);
}

// A file that cannot be opened gives an empty text, the same as an empty file.
std::string readAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

std::string asidePath(const std::string& path) { return path + ".illisible"; }

// The shipped phrases must be set before the reading, since read() returns early on failure and
// leaves them in place.
void PhraseStore::usePath(std::optional<std::string> path) {
    m_path = std::move(path);
    m_groups = shippedPhrases();
    m_writable = true;
    m_notice.clear();
    if (m_path)
        read(*m_path);
}

void PhraseStore::read(const std::string& path) {
    const std::string name = fileNameOf(path);
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a pipe; the fstat check
    // then turns it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is the normal first start: the store stays writable, and the first
        // replace() creates it.
        if (errno == ENOENT)
            return;
        m_writable = false;
        m_notice = "phrases impossibles à lire : " + name + " (" + systemErrorText(errno) + ")";
        return;
    }
    struct stat status {};
    const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const auto size = static_cast<std::size_t>(plain ? status.st_size : 0);
    std::string bytes;
    if (plain && size <= kMaxPhrasesFileBytes) {
        // One byte more than allowed shows a file that grew meanwhile.
        bytes.resize(kMaxPhrasesFileBytes + 1);
        std::size_t got = 0;
        // One read may give fewer bytes than asked, so the next goes on from `got`; a call
        // interrupted by a signal is tried again.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        // Cut to what was read, or the zero bytes of the buffer's end would be parsed as text.
        bytes.resize(got);
    }
    ::close(fd);
    if (!plain) {
        m_writable = false;
        m_notice = "phrases non lues : " + name + " n'est pas un fichier";
        return;
    }
    if (size > kMaxPhrasesFileBytes || bytes.size() > kMaxPhrasesFileBytes) {
        m_writable = false;
        m_notice = "phrases non lues : " + name +
                   " dépasse 1 Mio, il reste tel quel et n'est pas modifié";
        return;
    }
    PhrasesReading reading = parsePhrases(bytes);
    // An empty file is taken at its word: it leaves no groups, not the shipped ones.
    m_groups = std::move(reading.groups);
    if (reading.setAside.empty())
        return;
    const std::size_t count = reading.setAside.size();
    const std::string lines = count == 1 ? "1 ligne illisible" : std::to_string(count) + " lignes illisibles";
    if (keepAside(reading.setAside)) {
        m_notice = name + " : " + lines + " gardée" + (count == 1 ? "" : "s") + " dans " +
                   fileNameOf(asidePath(path));
    } else {
        // Without the copy the file itself keeps them: it is not written over.
        m_writable = false;
        m_notice = name + " : " + lines + ", non modifié (" + systemErrorText(errno) + ")";
    }
}

// The lines are sought as one block. With one more bad line than last time the block is no longer
// found, and all of it is added after the older copy.
bool PhraseStore::keepAside(const std::vector<std::string>& lines) {
    std::string block;
    for (const std::string& line : lines)
        block += line + '\n';
    const std::string aside = asidePath(*m_path);
    const std::string kept = readAll(aside);
    if (kept.find(block) != std::string::npos)
        return true;
    return writeOwnerOnly(aside, kept + block);
}

// The new phrases are taken over before any test, so they hold for this run even when the result
// is false. Without a path there is nothing to write, and that counts as success.
bool PhraseStore::replace(std::vector<PhraseGroup> groups) {
    m_groups = std::move(groups);
    if (!m_path)
        return true;
    if (!m_writable) {
        m_notice = "phrases non enregistrées : " + fileNameOf(*m_path) + " reste tel quel";
        return false;
    }
    if (!writeOwnerOnly(*m_path, formatPhrases(m_groups))) {
        m_notice = std::string("phrases non enregistrées : ") + systemErrorText(errno);
        return false;
    }
    m_notice.clear();
    return true;
}

} // namespace letrano::phrases
