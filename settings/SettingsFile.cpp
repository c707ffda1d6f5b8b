#include "settings/SettingsFile.h"

#include "core/Failure.h"
#include "settings/IniFile.h"
#include "settings/IntegerRule.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace letrano::settings {

namespace {

constexpr std::string_view kSection = "Form";

// A key's kind is the type of the member it fills: flag, text or integer.
using Member =
    std::variant<bool Settings::*, std::optional<std::string> Settings::*, int Settings::*>;

struct Field {
    std::string_view key;
    Member member;
    // Written only when it differs from its default or the file holds it already.
    bool added = false;
};

// In the order they are written.
const std::array<Field, 11> kFields = {{
    {"Coche1", &Settings::coche1},
    {"Coche2", &Settings::coche2},
    {"Coche3", &Settings::coche3},
    {"Coche4", &Settings::coche4},
    {"Police", &Settings::police},
    {"Clavier", &Settings::clavier},
    {"Taille", &Settings::taille},
    {"Vitesse", &Settings::vitesse},
    {"PredictionMots", &Settings::predictionMots, true},
    {"NombreMots", &Settings::nombreMots, true},
    {"ClavierFrequence", &Settings::clavierFrequence, true},
}};

bool holdsDefault(const Settings& values, const Member& member) {
    static const Settings defaults;
    return std::visit([&](auto field) { return values.*field == defaults.*field; }, member);
}

template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
// Spelled out for compilers that do not deduce it for aggregates yet (clang 14).
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

enum class Load { Loaded, Missing, Failed };

Load loadFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? Load::Missing : Load::Failed;
    bytes.clear();
    std::array<char, 65536> buffer;
    Load result = Load::Loaded;
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            result = Load::Failed;
            break;
        }
    }
    ::close(fd);
    return result;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// A settings file reached through a symbolic link is replaced where the link points,
// so the link survives.
std::string resolveLink(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

// Makes the rename itself durable. Some file systems refuse to sync a folder; the new
// file is already in place then, so that is not a failure.
void syncFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

int createTemporaryBeside(const std::string& target, std::string& temporary) {
    // A name left by an earlier run that was cut short is skipped, not reused.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary =
            target + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string target = resolveLink(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A settings file made read-only is left alone, as the desktop's writer would.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return false;

    std::string temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0)
        return false;
    bool written = (!exists || ::fchmod(fd, old.st_mode & 0777) == 0) && writeAll(fd, bytes) &&
                   ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(target);
    return true;
}

[[noreturn]] void failWriting(const std::string& path) {
    throw Failure("Impossible d'écrire dans " + path);
}

} // namespace

std::string settingsPathFor(const std::string& executablePath) {
    const std::size_t mark = executablePath.find_last_of(".\\/:");
    if (mark != std::string::npos && executablePath[mark] == '.')
        return executablePath.substr(0, mark) + ".INI";
    return executablePath + ".INI";
}

Settings readSettings(const std::string& path) {
    Settings settings;
    std::string bytes;
    if (loadFile(path, bytes) != Load::Loaded)
        return settings;
    const IniFile file = IniFile::parse(bytes);
    for (const Field& field : kFields) {
        const std::optional<std::string> stored = file.read(kSection, field.key);
        std::visit(Overloaded{
                       [&](bool Settings::*flag) {
                           settings.*flag = readInteger(stored, settings.*flag ? 1 : 0) != 0;
                       },
                       [&](int Settings::*number) {
                           settings.*number = readInteger(stored, settings.*number);
                       },
                       [&](std::optional<std::string> Settings::*name) {
                           if (!stored)
                               return;
                           if (stored->empty())
                               settings.*name = std::nullopt;
                           else
                               settings.*name = stored->substr(0, kMaxFontNameLength);
                       },
                   },
                   field.member);
    }
    return settings;
}

void writeSettings(const std::string& path, const Settings& values) {
    std::string bytes;
    // An existing file that cannot be read would lose its other lines.
    if (loadFile(path, bytes) == Load::Failed)
        failWriting(path);
    IniFile file = IniFile::parse(bytes);
    for (const Field& field : kFields) {
        if (field.added && holdsDefault(values, field.member) && !file.read(kSection, field.key))
            continue;
        const std::string text = std::visit(
            Overloaded{
                [&](bool Settings::*flag) { return std::string(values.*flag ? "1" : "0"); },
                [&](int Settings::*number) { return std::to_string(values.*number); },
                [&](std::optional<std::string> Settings::*name) {
                    return (values.*name).value_or(std::string());
                },
            },
            field.member);
        try {
            file.write(kSection, field.key, text);
        } catch (const std::invalid_argument&) {
            // A name with a line break in it could not be read back.
            failWriting(path);
        }
    }
    if (!replaceFile(path, file.serialise()))
        failWriting(path);
}

} // namespace letrano::settings
