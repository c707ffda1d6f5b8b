// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include "core/Failure.h"
#include "core/ReplaceFile.h"
#include "settings/IniFile.h"
#include "settings/IntegerRule.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace letrano::settings {

namespace {

// Moves a Settings value to and from the "Form" section of an INI file, with the kFields table
// driving both directions. Reading loads the bytes, parses them and visits the rows, each member's
// type choosing how its stored text is turned into a value. Writing loads the same file first,
// changes the entries in memory and replaces the file at the end, so a stop before that leaves the
// disk untouched. The table's order is also the order of writing and of the key list.
constexpr std::string_view kSection = "Form";

// A key's kind is the type of the member it fills: flag, text or integer.
using Member =
    std::variant<bool Settings::*, std::optional<std::string> Settings::*, int Settings::*>;

// Ties an INI key to the member it fills. A new setting needs a row in kFields and a larger array
// size: too small a size does not compile, while too large a one leaves rows with an empty key and
// a null member pointer.
struct Field {
    std::string_view key;
    Member member;
    // Written only when it differs from its default or the file holds it already.
    bool added = false;
};

// In the order they are written.
const std::array<Field, 29> kFields = {{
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
    {"BalayageAuditif", &Settings::balayageAuditif, true},
    {"EchoVocal", &Settings::echoVocal, true},
    {"Statistiques", &Settings::statistiques, true},
    {"LettresProbables", &Settings::lettresProbables, true},
    {"ContacteurClavier", &Settings::contacteurClavier, true},
    {"TempsAcceptation", &Settings::tempsAcceptation, true},
    {"AntiRebond", &Settings::antiRebond, true},
    {"AttentePremier", &Settings::attentePremier, true},
    {"PasAPas", &Settings::pasAPas, true},
    {"PauseTours", &Settings::pauseTours, true},
    {"EcrireAilleurs", &Settings::ecrireAilleurs, true},
    {"EnvoyerAvecEntree", &Settings::envoyerAvecEntree, true},
    {"Echelle", &Settings::echelle, true},
    {"AdapterFenetre", &Settings::adapterFenetre, true},
    {"Couleurs", &Settings::couleurs, true},
    {"Phrases", &Settings::phrases, true},
    {"DirePhrases", &Settings::direPhrases, true},
    {"ClavierAdaptatif", &Settings::clavierAdaptatif, true},
}};

// The visitor applies one member pointer to both objects, so flags, numbers and optional names are
// compared by their own ==. The defaults come from Settings' initialisers and cannot drift from
// what a run without a file uses.
bool holdsDefault(const Settings& values, const Member& member) {
    static const Settings defaults;
    return std::visit([&](auto field) { return values.*field == defaults.*field; }, member);
}

// Gathers one lambda per kind of member into a single visitor; std::visit then picks by the
// pointer's type. A new alternative in Member needs a handler in both visits below, or they stop
// compiling.
template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
// Spelled out for compilers that do not deduce it for aggregates yet (clang 14).
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Missing and Failed are the same to a reader, which keeps the defaults, but not to a writer:
// Missing starts a new file, Failed must stop it.
enum class Load { Loaded, Missing, Failed };

// Appends blocks of up to 64 KiB until the end of the file. After Failed, bytes may hold just the
// beginning of the file, so the result must be checked before they are used.
Load loadFile(const std::string& path, std::string& bytes) {
    // O_NONBLOCK keeps the open from hanging when the path names a FIFO that nobody writes to.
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
            // A read interrupted by a signal (EINTR) is tried again; another error ends the loop
            // through here, so that the descriptor is still closed.
            result = Load::Failed;
            break;
        }
    }
    ::close(fd);
    return result;
}

[[noreturn]] void failWriting(const std::string& path) {
    throw Failure("Impossible d'écrire dans " + path);
}

} // namespace

std::string settingsPathFor(const std::string& executablePath) {
    // One search finds whichever mark comes last: "/opt/a.b/prog" stops at the "/" and becomes
    // "/opt/a.b/prog.INI", while "/opt/prog.exe" stops at the "." and becomes "/opt/prog.INI".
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
                           // The member still holds its default here, which serves as the
                           // fallback. Any nonzero integer ticks the flag: "2" reads as true, and
                           // "abc" leaves coche1 at true.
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
        // The file is asked too, because a default must overwrite an older choice. With nombreMots
        // back at 6, a file without NombreMots stays without it, but one holding NombreMots=4 gets
        // 6; skipped, the 4 would come back at the next read.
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
            // Changes just the copy in memory, so a value refused at a late row leaves the file on
            // disk as it was, earlier rows included.
            file.write(kSection, field.key, text);
        } catch (const std::invalid_argument&) {
            // A name with a line break in it could not be read back.
            failWriting(path);
        }
    }
    if (!replaceFile(path, file.serialise()))
        failWriting(path);
}

// The views point at the string literals of the table, so they stay valid after the returned
// vector is gone.
std::vector<std::string_view> settingsKeys() {
    std::vector<std::string_view> keys;
    for (const Field& field : kFields)
        keys.push_back(field.key);
    return keys;
}

} // namespace letrano::settings
