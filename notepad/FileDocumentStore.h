// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/DocumentPorts.h"
#include "notepad/Notepad.h"

#include <cstddef>

namespace letrano::notepad {

// Documents on disk. Only a regular file of at most `capacity` bytes is read; a bigger
// one is refused before it is read. A write goes to the file a link leads to, keeps its
// permissions and owner, and goes through a temporary file beside it that then replaces
// it, so a failure part way leaves the old file whole; where no temporary file can be
// made, a writable file is rewritten in place once its room is reserved.
class FileDocumentStore final : public DocumentStore {
public:
    explicit FileDocumentStore(std::size_t capacity = Notepad::kCapacity);

    std::string read(const std::string& path) override;
    void write(const std::string& path, std::string_view bytes) override;
    bool exists(const std::string& path) override;

private:
    std::size_t m_capacity;
};

} // namespace letrano::notepad
