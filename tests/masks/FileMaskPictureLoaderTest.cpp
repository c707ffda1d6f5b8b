// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "masks/FileMaskPictureLoader.h"

#include "core/Failure.h"
#include "masks/BmpDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace letrano::scan {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Checks the loader against names alone and against real files: how a folder and a backslashed
// name are joined, which pictures come back, and what text a failure carries. redBlueBmp and
// rowBmp build bitmaps byte by byte, writing their 32-bit fields through append32, lowest byte
// first. FileLoadTest gives each test a new temporary folder, writes files there and loads them
// through a loader rooted in it. loadFailure turns a thrown Failure into text, to compare with
// openFailure or kBadBitmapText.
void append32(Bytes& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// A 24-bit picture one row high: red, then blue.
Bytes redBlueBmp() {
    // The file header is 14 bytes: these 2, then three 32-bit fields holding the file size (62), a
    // zero and the offset of the pixels (54).
    Bytes bytes = {'B', 'M'};
    append32(bytes, 14 + 40 + 8);
    append32(bytes, 0);
    append32(bytes, 14 + 40);
    append32(bytes, 40);
    append32(bytes, 2);               // width
    append32(bytes, 1);               // height
    // Two 16-bit fields go out as one 32-bit value, 0x00180001, which append32 writes as 01 00 18
    // 00.
    append32(bytes, 1 | (24u << 16)); // planes, bits a pixel
    // The four fields above take 16 of the info header's 40 bytes; these six zeros take the other
    // 24.
    for (int i = 0; i < 6; ++i) {
        append32(bytes, 0);
    }
    // A pixel is stored blue, green, red, so 00 00 FF is red and FF 00 00 is blue. Two zeros pad
    // the 6 bytes to 8, as rows must be a multiple of 4 bytes long.
    const Bytes row = {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00};
    bytes.insert(bytes.end(), row.begin(), row.end());
    return bytes;
}

// A 24-bit picture one row high of the given width, its colours made from a shade.
Bytes rowBmp(int width, unsigned char shade) {
    // Rounds the row up to a multiple of 4: a width of 2 gives (6 + 3) / 4 * 4 = 8 bytes, and
    // 30001 gives 90004 for 90003.
    const int rowBytes = (3 * width + 3) / 4 * 4;
    Bytes bytes = {'B', 'M'};
    append32(bytes, 14 + 40 + rowBytes);
    append32(bytes, 0);
    append32(bytes, 14 + 40);
    append32(bytes, 40);
    append32(bytes, static_cast<std::uint32_t>(width));
    append32(bytes, 1);
    append32(bytes, 1 | (24u << 16));
    for (int i = 0; i < 6; ++i) {
        append32(bytes, 0);
    }
    for (int x = 0; x < width; ++x) {
        // The column number is split over green and red, so that a row shifted or cut short cannot
        // equal the right one: column 300 has green 44 and red 1.
        bytes.insert(bytes.end(), {shade, static_cast<unsigned char>(x),
                                   static_cast<unsigned char>(x / 256)});
    }
    bytes.resize(bytes.size() + static_cast<std::size_t>(rowBytes - 3 * width), 0);
    return bytes;
}

// The path is expected with forward slashes, as the loader joins it, even when the test asked for
// it with backslashes.
std::string openFailure(const fs::path& name, const std::string& cause) {
    return "Impossible d'ouvrir le fichier \"" + name.string() + "\". " + cause;
}

// --- full names -------------------------------------------------------------

struct FullNameCase {
    std::string folder;
    std::string relativeName;
    std::string expected;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// FullNameCase; without it a failing case would be shown as raw bytes.
void PrintTo(const FullNameCase& c, std::ostream* os) {
    *os << '"' << c.folder << "\" + \"" << c.relativeName << '"';
}

class FullNameTest : public testing::TestWithParam<FullNameCase> {};

TEST_P(FullNameTest, JoinsFolderAndRelativeName) {
    const FullNameCase& c = GetParam();
    EXPECT_EQ(FileMaskPictureLoader(c.folder).fullName(c.relativeName), c.expected);
}

// A folder that already ends in a slash gets no second one, and an empty folder leaves the name
// relative instead of putting it under the root.
INSTANTIATE_TEST_SUITE_P(
    Names, FullNameTest,
    testing::Values(FullNameCase{"masks", "Images\\Cache3.bmp", "masks/Images/Cache3.bmp"},
                    FullNameCase{"masks/", "Images\\Cache3.bmp", "masks/Images/Cache3.bmp"},
                    FullNameCase{"/opt/letrano", "a\\b\\c.bmp", "/opt/letrano/a/b/c.bmp"},
                    FullNameCase{"/", "Cache.bmp", "/Cache.bmp"},
                    FullNameCase{"", "Images\\Cache3.bmp", "Images/Cache3.bmp"},
                    FullNameCase{"masks", "Images/Cache3.bmp", "masks/Images/Cache3.bmp"}));

// --- loading from disk ------------------------------------------------------

class FileLoadTest : public testing::Test {
protected:
    // create_directory gives false when the name is taken, so the loop draws another name and
    // never shares a folder. A real error throws and ends the loop.
    void SetUp() override {
        std::random_device random;
        for (;;) {
            const std::string name =
                "letrano-mask-" + std::to_string(random()) + "-" + std::to_string(random());
            m_folder = fs::temp_directory_path() / name;
            if (fs::create_directory(m_folder)) {
                break;
            }
        }
    }

    void TearDown() override {
        // The overload with an error code does not throw, so a failed clean-up does not fail a
        // test that passed.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    // Makes the parent folders as needed and replaces a file of the same name. The stream closes
    // on return, so the bytes are written out before the caller loads them.
    fs::path write(const fs::path& relative, const Bytes& bytes) {
        const fs::path path = m_folder / relative;
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        EXPECT_TRUE(out.good());
        return path;
    }

    // Each call gives a new loader that remembers nothing. Tests of what is kept between loads
    // must hold on to one loader.
    FileMaskPictureLoader loader() const { return FileMaskPictureLoader(m_folder.string()); }

    std::string loadFailure(const std::string& relativeName) {
        try {
            loader().load(relativeName);
        } catch (const Failure& failure) {
            return failure.what();
        }
        // No expected message equals this text, so a load that wrongly succeeds fails the
        // comparison.
        return "no failure";
    }

    fs::path m_folder;
};

TEST_F(FileLoadTest, LoadsThePictureNamedWithBackslashes) {
    write("Images/Cache3.bmp", redBlueBmp());
    const Bitmap bitmap = loader().load("Images\\Cache3.bmp");
    EXPECT_EQ(bitmap.width, 2);
    EXPECT_EQ(bitmap.height, 1);
    // Red, the colour of the first pixel, is the transparent one: that pixel has 0 in its top
    // byte, while the blue one has FF.
    EXPECT_EQ(bitmap.transparentColour, 0xFF0000u);
    EXPECT_EQ(bitmap.pixels, (std::vector<std::uint32_t>{0x00FF0000, 0xFF0000FF}));
}

// The file is read at every load, but decoded again only when its bytes changed: a
// picture changed on disk shows at the next load, an unchanged one costs no decoding.
TEST_F(FileLoadTest, AnUnchangedFileGivesBackThePictureDecodedBefore) {
    FileMaskPictureLoader masks = loader();
    write("Images/Cache3.bmp", redBlueBmp());
    const auto first = masks.loadShared("Images\\Cache3.bmp");
    // This compares the pointers, not the pixels: a second decoding would give equal pixels at
    // another address.
    EXPECT_EQ(masks.loadShared("Images\\Cache3.bmp"), first);

    Bytes blueRed = redBlueBmp();
    // Swaps the blue bytes of the two pixels, then their red bytes; green is 0 in both. The file
    // keeps its 62 bytes, so its size does not betray the change.
    std::swap(blueRed[14 + 40], blueRed[14 + 40 + 3]);
    std::swap(blueRed[14 + 40 + 2], blueRed[14 + 40 + 5]);
    write("Images/Cache3.bmp", blueRed);
    const auto changed = masks.loadShared("Images\\Cache3.bmp");
    EXPECT_NE(changed, first);
    EXPECT_NE(changed->pixels, first->pixels);

    // A picture decoded before must not stand in for a file that is gone.
    fs::remove(m_folder / "Images/Cache3.bmp");
    EXPECT_THROW(masks.loadShared("Images\\Cache3.bmp"), Failure);
}

// One loader reads its files into the same room again and again: whatever the sizes
// before, longer or shorter, under this name or another, each load gives the picture
// on disk now. A width of 30000 makes a file longer than one chunk of reading.
TEST_F(FileLoadTest, EachLoadGivesThePictureNowOnDisk) {
    struct Written {
        const char* name;
        int width;
        unsigned char shade;
    };
    // The order matters. It covers a shorter file after a longer one, the same size with another
    // shade, a switch of names between loads, and Cache4.bmp written twice with the same bytes
    // while Cache3.bmp is loaded in between.
    const std::vector<Written> writes = {
        {"Cache3.bmp", 40, 1},    {"Cache3.bmp", 2, 1},     {"Cache4.bmp", 30000, 2},
        {"Cache3.bmp", 2, 3},     {"Cache4.bmp", 30000, 4}, {"Cache3.bmp", 30001, 5},
        {"Cache4.bmp", 30000, 4}, {"Cache3.bmp", 1, 6},
    };
    FileMaskPictureLoader masks = loader();
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const Written& w = writes[i];
        const Bytes bytes = rowBmp(w.width, w.shade);
        write(std::string("Images/") + w.name, bytes);
        const auto picture = masks.loadShared(std::string("Images\\") + w.name);
        // The expected pixels are decoded from the bytes in memory, so a difference comes from
        // reading or keeping the file, not from the decoder.
        EXPECT_EQ(picture->pixels, decodeBmp(bytes).pixels) << "load " << i;
    }
}

// A named pipe has no size to trust: its bytes come in chunks until it ends.
TEST_F(FileLoadTest, PictureFromANamedPipeIsReadToItsEnd) {
    const fs::path pipe = m_folder / "pipe.bmp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const Bytes bytes = rowBmp(30000, 7);
    // Opening a pipe for writing waits for a reader, so the writer needs a thread of its own while
    // this one loads.
    std::thread writer([&] { write("pipe.bmp", bytes); });
    Bitmap picture;
    // An exception must not leave the test here: destroying a thread that has not been joined ends
    // the whole program.
    EXPECT_NO_THROW(picture = loader().load("pipe.bmp"));
    writer.join();
    EXPECT_EQ(picture.pixels, decodeBmp(bytes).pixels);
}

TEST_F(FileLoadTest, MissingFileNamesFileAndCause) {
    EXPECT_EQ(loadFailure("Images\\Absent.bmp"),
              openFailure(m_folder / "Images/Absent.bmp", "Le fichier spécifié est introuvable"));
}

TEST_F(FileLoadTest, FileUsedAsFolderIsAMissingPath) {
    // A plain file stands where the name needs a folder, and the user must read another cause than
    // for an absent file.
    write("plain.bmp", redBlueBmp());
    EXPECT_EQ(loadFailure("plain.bmp\\inner.bmp"),
              openFailure(m_folder / "plain.bmp/inner.bmp",
                          "Le chemin d'accès spécifié est introuvable"));
}

TEST_F(FileLoadTest, FolderIsRefused) {
    fs::create_directory(m_folder / "Images");
    EXPECT_EQ(loadFailure("Images"), openFailure(m_folder / "Images", "Accès refusé"));
}

TEST_F(FileLoadTest, UnreadableFileIsRefused) {
    const fs::path path = write("locked.bmp", redBlueBmp());
    fs::permissions(path, fs::perms::none);
    // Root may open the file whatever its permissions, so the test first tries it directly and
    // skips where nothing would be refused.
    if (std::FILE* file = std::fopen(path.string().c_str(), "rb")) {
        std::fclose(file);
        GTEST_SKIP() << "permissions are not enforced for this user";
    }
    EXPECT_EQ(loadFailure("locked.bmp"), openFailure(path, "Accès refusé"));
}

TEST_F(FileLoadTest, ContentThatIsNotABitmapIsRefused) {
    // No bytes at all, a text shorter than the headers, and 100 bytes that have room for the 54 of
    // headers but do not begin with BM.
    const std::vector<Bytes> contents = {{}, {'h', 'e', 'l', 'l', 'o', '\n'}, Bytes(100, 0xFF)};
    for (const Bytes& content : contents) {
        write("bad.bmp", content);
        EXPECT_EQ(loadFailure("bad.bmp"), kBadBitmapText) << content.size() << " bytes";
    }
}

// The trailing zeros are harmless to the decoder, so only the size can refuse
// this file. resize_file leaves a sparse file, cheap to make.
TEST_F(FileLoadTest, FileOverTheSizeLimitIsRefused) {
    const fs::path path = write("big.bmp", redBlueBmp());
    fs::resize_file(path, kMaxMaskFileBytes + 1);
    EXPECT_EQ(loadFailure("big.bmp"), kBadBitmapText);
}

} // namespace
} // namespace letrano::scan
