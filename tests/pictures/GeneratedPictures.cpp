// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratedPictures.h"

#include "masks/BmpDecoder.h"
#include "tools/pictures/Pictures.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace letrano::pictures::testing {

namespace {

// create_directory returns false when the folder exists, and that is treated as an error: the
// destructor deletes the whole folder, so it must be one this run created.
std::filesystem::path freshTemporaryFolder() {
    std::random_device random;
    std::ostringstream name;
    name << "letrano-pictures-" << std::hex << random() << random();
    std::filesystem::path folder = std::filesystem::temp_directory_path() / name.str();
    if (!std::filesystem::create_directory(folder))
        throw std::runtime_error("temporary folder already exists: " + folder.string());
    return folder;
}

} // namespace

std::filesystem::path committedFolder() {
    return LETRANO_RESOURCES_DIR;
}

// The pictures are written on the first call and the folder is removed at normal program exit,
// when the static object is destroyed.
const GeneratedPictures& GeneratedPictures::instance() {
    static const GeneratedPictures generated;
    return generated;
}

// m_folder is declared before m_names and so is initialised first; writeAllPictures needs the
// folder to exist.
GeneratedPictures::GeneratedPictures()
    : m_folder(freshTemporaryFolder()), m_names(writeAllPictures(m_folder)) {}

GeneratedPictures::~GeneratedPictures() {
    // With an error code, remove_all reports a file system error instead of throwing, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

Bytes GeneratedPictures::bytes(const std::string& name) const {
    return readFile(m_folder / name);
}

scan::Bitmap GeneratedPictures::decoded(const std::string& name) const {
    return scan::decodeBmp(bytes(name));
}

Bytes readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    // Stream buffer iterators keep every byte, including those that formatted reading would skip
    // as white space.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// at() throws on a file too short for the field. The bytes 34 12 give 0x1234.
std::uint32_t read16(const Bytes& bytes, std::size_t at) {
    const std::uint32_t low = bytes.at(at);
    const std::uint32_t high = bytes.at(at + 1);
    return low | high << 8;
}

std::uint32_t read32(const Bytes& bytes, std::size_t at) {
    return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

} // namespace letrano::pictures::testing
