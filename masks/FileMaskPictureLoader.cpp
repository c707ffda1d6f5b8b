// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "masks/FileMaskPictureLoader.h"

#include "core/Failure.h"
#include "core/SystemErrorText.h"
#include "masks/BmpDecoder.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace letrano::scan {

namespace {

[[noreturn]] void failOpening(const std::string& name, int code) {
    throw Failure("Impossible d'ouvrir le fichier \"" + name + "\". " + systemErrorText(code));
}

// Closes the file however the reading ends.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : m_descriptor(descriptor) {}
    ~OpenFile() { ::close(m_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

private:
    int m_descriptor;
};

} // namespace

FileMaskPictureLoader::FileMaskPictureLoader(std::string programFolder)
    : m_programFolder(std::move(programFolder)) {}

std::string FileMaskPictureLoader::fullName(const std::string& relativeName) const {
    std::string name = m_programFolder;
    if (!name.empty() && name.back() != '/') {
        name += '/';
    }
    for (char c : relativeName) {
        name += c == '\\' ? '/' : c;
    }
    return name;
}

Bitmap FileMaskPictureLoader::load(const std::string& relativeName) {
    std::vector<unsigned char> bytes;
    readFile(fullName(relativeName), bytes);
    return decodeBmp(bytes);
}

std::shared_ptr<const Bitmap> FileMaskPictureLoader::loadShared(const std::string& relativeName) {
    const std::string name = fullName(relativeName);
    readFile(name, m_read);
    const auto found = m_decoded.find(name);
    if (found != m_decoded.end() && found->second.bytes == m_read)
        return found->second.picture;
    auto picture = std::make_shared<const Bitmap>(decodeBmp(m_read));
    Decoded& kept = m_decoded[name];
    // The bytes the name held before are the room of the next reading.
    kept.bytes.swap(m_read);
    kept.picture = picture;
    return picture;
}

void FileMaskPictureLoader::readFile(const std::string& name, std::vector<unsigned char>& bytes) {
    // Read at every row selector: one open, one fstat and the reads, straight into the
    // bytes returned.
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        failOpening(name, errno);
    }
    const OpenFile closer(descriptor);

    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        failOpening(name, errno);
    }
    // A folder opens here; the user should see the Windows answer.
    if (S_ISDIR(status.st_mode)) {
        failOpening(name, EISDIR);
    }
    const bool sized = S_ISREG(status.st_mode);
    if (sized && static_cast<std::uint64_t>(status.st_size) > kMaxMaskFileBytes) {
        throw Failure(kBadBitmapText);
    }

    // Read in chunks rather than trusting the size, which may change under us or be
    // unknown; stop as soon as the limit is passed. A known size is read into room for
    // one byte more, whose reading finds the end of the file.
    const std::size_t chunk = std::size_t{64 * 1024};
    std::size_t used = 0;
    bytes.resize(sized ? static_cast<std::size_t>(status.st_size) + 1 : chunk);
    for (;;) {
        if (used == bytes.size())
            bytes.resize(used + chunk);
        const ::ssize_t got = ::read(descriptor, bytes.data() + used, bytes.size() - used);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failOpening(name, errno);
        }
        used += static_cast<std::size_t>(got);
        if (used > kMaxMaskFileBytes) {
            throw Failure(kBadBitmapText);
        }
        if (got == 0) {
            break;
        }
    }
    bytes.resize(used);
}

} // namespace letrano::scan
