#pragma once

#include "notepad/DocumentPorts.h"

namespace letrano::notepad {

// Documents on disk. A write goes to a temporary file in the same folder that then
// replaces the old file, so a failure part way leaves the old file whole.
class FileDocumentStore final : public DocumentStore {
public:
    std::string read(const std::string& path) override;
    void write(const std::string& path, std::string_view bytes) override;
    bool exists(const std::string& path) override;
};

} // namespace letrano::notepad
