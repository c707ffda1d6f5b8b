#include "notepad/FileDocumentStore.h"

#include "core/Failure.h"
#include "core/SystemErrorText.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace letrano::notepad {

namespace {

[[noreturn]] void failOpening(const std::string& path, int code) {
    throw Failure("Impossible d'ouvrir le fichier \"" + path + "\". " + systemErrorText(code));
}

[[noreturn]] void failCreating(const std::string& path, int code) {
    throw Failure("Impossible de créer le fichier \"" + path + "\". " + systemErrorText(code));
}

// Closes the descriptor and removes the temporary file unless it was kept.
struct TemporaryFile {
    std::string path;
    int fd = -1;
    bool kept = false;
    ~TemporaryFile() {
        if (fd >= 0)
            ::close(fd);
        if (!kept)
            ::unlink(path.c_str());
    }
};

} // namespace

std::string FileDocumentStore::read(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        failOpening(path, EACCES);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        failOpening(path, errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            const int code = errno;
            ::close(fd);
            failOpening(path, code);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

void FileDocumentStore::write(const std::string& path, std::string_view bytes) {
    TemporaryFile temporary;
    temporary.path = path + ".letrano-tmp";
    temporary.fd = ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (temporary.fd < 0) {
        temporary.kept = true; // nothing of ours to remove
        failCreating(path, errno);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(temporary.fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0)
            throw Failure("Erreur d'écriture dans le flux");
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(temporary.fd) != 0 || ::close(temporary.fd) != 0) {
        temporary.fd = -1;
        throw Failure("Erreur d'écriture dans le flux");
    }
    temporary.fd = -1;
    if (::rename(temporary.path.c_str(), path.c_str()) != 0)
        failCreating(path, errno);
    temporary.kept = true;
}

bool FileDocumentStore::exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace letrano::notepad
