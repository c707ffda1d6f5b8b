// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileWrites.h"
#include "notepad/DocumentPorts.h"
#include "notepad/Notepad.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::notepad {

// Documents on disk. Only a regular file of at most `capacity` bytes is read; a bigger
// one is refused before it is read. A write goes to the file a link leads to, keeps its
// permissions and owner, and goes through a temporary file beside it that then replaces
// it, so a failure part way leaves the old file whole; where no temporary file can be
// made, a writable file is rewritten in place once its room is reserved and a copy of
// its old bytes is on the disk in the folder given for it; the copy goes once the new
// bytes are on the disk, and stays when they may not be. Without that copy the file is
// not written over.
class FileDocumentStore final : public DocumentStore {
public:
    // How the new bytes go into the file: all of them, or false (errno tells why).
    using Writer = bool (*)(int fd, std::string_view bytes);

    explicit FileDocumentStore(std::size_t capacity = Notepad::kCapacity,
                               Writer writeNew = writeAll);

    // Where the old version of a document written over in place is kept meanwhile; ""
    // is the working folder.
    void keepOldVersionsIn(const std::string& folder) {
        m_oldVersions = folder.empty() ? "." : folder;
    }
    // The copies of old versions that a save cut short left in that folder.
    std::vector<std::string> oldVersionsKept() const;

    std::string read(const std::string& path) override;
    void write(const std::string& path, std::string_view bytes) override;
    bool exists(const std::string& path) override;

private:
    std::size_t m_capacity;
    Writer m_writeNew;
    std::optional<std::string> m_oldVersions;
};

} // namespace letrano::notepad
