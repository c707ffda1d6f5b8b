// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/MappedFile.h"

#include "core/Failure.h"
#include "core/SystemErrorText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace letrano::predict {

namespace {

// Maps a whole regular file for reading and unmaps it when its owner goes. The constructor's
// failures end in a throw from here, and no destructor runs after one, so the descriptor is closed
// before each call made once it is open. A null m_data means nothing is mapped, as for an empty
// file or an object moved from.
[[noreturn]] void refuse(const std::string& path, const char* why) {
    throw Failure(path + " : " + why);
}

} // namespace

MappedFile::MappedFile(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        refuse(path, systemErrorText(errno));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        // Kept first, since close may change errno.
        const int error = errno;
        ::close(descriptor);
        refuse(path, systemErrorText(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        refuse(path, notARegularFileText());
    }
    m_size = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of 0, so an empty file keeps a null pointer and an empty span.
    if (m_size > 0) {
        void* mapped = ::mmap(nullptr, m_size, PROT_READ, MAP_SHARED, descriptor, 0);
        // The mapping outlives its descriptor, which can be closed at once.
        const int error = errno;
        ::close(descriptor);
        if (mapped == MAP_FAILED)
            refuse(path, systemErrorText(error));
        m_data = static_cast<const unsigned char*>(mapped);
    } else {
        ::close(descriptor);
    }
}

MappedFile::~MappedFile() {
    if (m_data)
        ::munmap(const_cast<unsigned char*>(m_data), m_size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Moved onto itself, the object would unmap its pages and go on pointing at them.
    if (this != &other) {
        if (m_data)
            ::munmap(const_cast<unsigned char*>(m_data), m_size);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

} // namespace letrano::predict
