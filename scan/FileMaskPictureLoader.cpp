/*
 * Reads bitmap files named relative to the program folder and decodes them, throwing `Failure`
 * when one cannot be opened or read or is too large. Both ways of loading build the full name,
 * read the whole file and hand its bytes to the decoder. The shared one also keeps bytes and
 * picture by full name, and decodes again only when the bytes differ.
 */
#include "scan/FileMaskPictureLoader.h"

#include "core/Failure.h"
#include "core/SystemErrorText.h"
#include "scan/BmpDecoder.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

namespace letrano::scan {

namespace {

[[noreturn]] void failOpening(const std::string& name, int code) {
    throw Failure("Impossible d'ouvrir le fichier \"" + name + "\". " + systemErrorText(code));
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

FileMaskPictureLoader::FileMaskPictureLoader(std::string programFolder)
    : m_programFolder(std::move(programFolder)) {}

// Takes names written with backslashes: "/opt/app" and "img\a.bmp" give "/opt/app/img/a.bmp". With
// an empty folder the name stays relative.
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
    return decodeBmp(readFile(fullName(relativeName)));
}

std::shared_ptr<const Bitmap> FileMaskPictureLoader::loadShared(const std::string& relativeName) {
    const std::string name = fullName(relativeName);
    std::vector<unsigned char> bytes = readFile(name);
    // The file is read on every call and its bytes compared, so a file changed on disk is noticed.
    // Whoever still holds the earlier picture keeps it.
    const auto found = m_decoded.find(name);
    if (found != m_decoded.end() && found->second.bytes == bytes)
        return found->second.picture;
    auto picture = std::make_shared<const Bitmap>(decodeBmp(bytes));
    // Stored only once decoding has succeeded: if it throws, the earlier entry stays.
    m_decoded[name] = {std::move(bytes), picture};
    return picture;
}

std::vector<unsigned char> FileMaskPictureLoader::readFile(const std::string& name) const {
    // fopen succeeds on a directory here; the user should see the Windows answer.
    std::error_code ignored;
    // An error here, as for a missing file, counts as "not a directory", and `fopen` then reports
    // the cause.
    if (std::filesystem::is_directory(name, ignored)) {
        failOpening(name, EISDIR);
    }

    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "rb"));
    if (!file) {
        failOpening(name, errno);
    }

    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(name, sizeError);
    if (!sizeError && size > kMaxMaskFileBytes) {
        throw Failure(kBadBitmapText);
    }

    // Read in chunks rather than trusting the size, which may change under us or
    // be unknown; stop as soon as the limit is passed.
    constexpr std::size_t kChunk = 64 * 1024;
    std::vector<unsigned char> bytes;
    if (!sizeError) {
        // The spare chunk is for the loop, which grows the buffer by a full chunk before each
        // read. A file of 100,000 bytes grows it to 131,072 at most, within the 165,536 reserved,
        // so nothing is moved.
        bytes.reserve(static_cast<std::size_t>(size) + kChunk);
    }
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(used + kChunk);
        const std::size_t got = std::fread(bytes.data() + used, 1, kChunk, file.get());
        bytes.resize(used + got);
        if (bytes.size() > kMaxMaskFileBytes) {
            throw Failure(kBadBitmapText);
        }
        // A short read means the end or an error, which `ferror` tells apart below. A file of
        // exactly one chunk takes a second pass that reads 0 bytes.
        if (got < kChunk) {
            break;
        }
    }
    if (std::ferror(file.get())) {
        failOpening(name, errno != 0 ? errno : EIO);
    }
    return bytes;
}

} // namespace letrano::scan
