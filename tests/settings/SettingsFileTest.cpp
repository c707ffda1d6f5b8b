// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"
#include "core/Failure.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace letrano::settings {

// Checks how readSettings and writeSettings carry a Settings value to and from an INI file, using
// real files in a temporary folder made for each fixture test. Reading tests store chosen bytes
// and compare the result with the defaults plus the expected changes. Writing tests compare the
// file byte for byte and often read it back as well. The failure cases prepare a place where
// writing must fail, then compare snapshots taken before and after. This function lets GoogleTest
// print both values when such a comparison fails.
void PrintTo(const Settings& s, std::ostream* out) {
    // An absent name prints as (kept), so it cannot be mistaken for an empty string, which prints
    // as two quotes.
    const auto name = [](const std::optional<std::string>& n) {
        return n ? "\"" + *n + "\"" : std::string("(kept)");
    };
    *out << "{" << s.coche1 << s.coche2 << s.coche3 << s.coche4 << " " << name(s.police) << " "
         << name(s.clavier) << " " << s.taille << " " << s.vitesse << " added "
         << s.predictionMots << s.nombreMots << s.clavierFrequence << "}";
}

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string contentsOf(const fs::path& path) {
    // Binary mode keeps CR LF as two bytes on every platform; the tests compare line endings
    // exactly.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any previous contents. The temporary stream is closed at the end of the statement, so
// the bytes are in the file before the next call reads it.
void store(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every entry under a folder, with the bytes of the files.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    // The map sorts by name, so two snapshots compare equal whatever order the system lists the
    // entries in.
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Names are relative to the folder, for instance "beside/Letrano.INI".
        const std::string name = entry.path().lexically_relative(folder).string();
        // A link to a regular file counts as one here and is recorded with its target's bytes.
        entries[name] = entry.is_regular_file() ? contentsOf(entry.path()) : "(folder)";
    }
    return entries;
}

// GoogleTest builds a new fixture for each test, so files left by one test are not seen by
// another.
class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() {
        // mkdtemp replaces the six X in place with a unique ending, so it needs this modifiable
        // string and the X must stay last.
        std::string pattern = (fs::temp_directory_path() / "letrano-settings-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        m_folder = pattern;
    }

    ~SettingsFileTest() override {
        // Passed to the filesystem calls below so that they report errors here instead of
        // throwing, since an exception leaving a destructor ends the program.
        std::error_code ignored;
        // Entries can only be deleted from a folder that the owner may write to and enter. The
        // "read-only folder" case leaves one without write permission, so rights are given back
        // before the removal.
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(m_folder, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_folder, ignored);
    }

    // Only joins the names; nothing is created, so the path may also serve for a file that must be
    // absent.
    std::string pathIn(const char* name) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

// Both Coche1=0 and Taille=30 differ from the defaults 1 and 12, so a value taken from another
// section, or from before the first header, would show in the comparison.
TEST_F(SettingsFileTest, NothingToReadGivesEveryDefault) {
    fs::create_directory(m_folder / "folder.INI");
    store(m_folder / "empty.INI", "");
    store(m_folder / "other.INI", "[Other]\r\nCoche1=0\r\nTaille=30\r\n");
    store(m_folder / "early.INI", "Coche1=0\r\n[Form]\r\n");
    for (const char* name : {"absent.INI", "folder.INI", "no-folder/Letrano.INI", "empty.INI",
                             "other.INI", "early.INI"})
        EXPECT_EQ(readSettings(pathIn(name)), Settings{}) << name;
}

// Each case starts from the defaults and changes the fields its file should set. "Coche2=oui" and
// "Coche3=oui" work as a pair: the first must stay true and the second false, which proves that
// the default is kept rather than a fixed value used.
TEST_F(SettingsFileTest, StoredValuesAreReadByTheirRules) {
    struct Case {
        std::string file;
        std::function<void(Settings&)> expect;
    };
    const auto form = [](const std::string& line) { return "[Form]\r\n" + line + "\r\n"; };
    // Exactly 31 characters: 26 letters and 5 digits. It must come back whole, and with "56789"
    // added, 36 characters in all, it must be cut back to these 31.
    const std::string name31 = "Abcdefghijklmnopqrstuvwxyz01234";
    // Numbers may be decimal, 0x or $ hexadecimal: 0x10 gives 16 and $E gives 14. 2147483648 is
    // one more than a 32-bit int holds, so Vitesse keeps 10. Section and key names ignore case,
    // and the first of two equal keys wins: Taille=8 then Taille=9 gives 8.
    const std::vector<Case> cases = {
        // Flags: any non-zero integer is set; anything unreadable keeps the default.
        {form("Coche2=2"), [](Settings& s) { s.coche2 = true; }},
        {form("Coche2=oui"), [](Settings& s) { s.coche2 = true; }},
        {form("Coche2="), [](Settings& s) { s.coche2 = true; }},
        {form("Coche2=1x"), [](Settings& s) { s.coche2 = true; }},
        {form("Coche2=0"), [](Settings& s) { s.coche2 = false; }},
        {form("Coche1=0"), [](Settings& s) { s.coche1 = false; }},
        {form("Coche1=-1"), [](Settings& s) { s.coche1 = true; }},
        {form("Coche3=0x1"), [](Settings& s) { s.coche3 = true; }},
        {form("Coche3=-0"), [](Settings& s) { s.coche3 = false; }},
        {form("Coche3=oui"), [](Settings& s) { s.coche3 = false; }},
        {form("Coche4=$F"), [](Settings& s) { s.coche4 = true; }},
        // Integers, with no range check here.
        {form("Taille=0x10"), [](Settings& s) { s.taille = 16; }},
        {form("Taille=$E"), [](Settings& s) { s.taille = 14; }},
        {form("Taille=12.5"), [](Settings& s) { s.taille = 12; }},
        {form("Taille=-3"), [](Settings& s) { s.taille = -3; }},
        {form("Vitesse=2147483648"), [](Settings& s) { s.vitesse = 10; }},
        {form("Vitesse=25"), [](Settings& s) { s.vitesse = 25; }},
        {form("Vitesse=1"), [](Settings& s) { s.vitesse = 1; }},
        // Font names.
        {form("Police="), [](Settings& s) { s.police = std::nullopt; }},
        {form("Clavier=  "), [](Settings& s) { s.clavier = std::nullopt; }},
        {form("Police=\"\""), [](Settings& s) { s.police = std::nullopt; }},
        {form("Police= Times New Roman\t"), [](Settings& s) { s.police = "Times New Roman"; }},
        {form("Clavier=\"Lucida Console\""), [](Settings& s) { s.clavier = "Lucida Console"; }},
        {form("Police=" + name31), [&](Settings& s) { s.police = name31; }},
        {form("Police=" + name31 + "56789"), [&](Settings& s) { s.police = name31; }},
        {form("Clavier=Caf\xE9 Sans"), [](Settings& s) { s.clavier = "Caf\xE9 Sans"; }},
        // Where keys are found.
        {"[FORM]\r\ncoche1=0\r\n", [](Settings& s) { s.coche1 = false; }},
        {"[form]\nTAILLE=8\nvitesse=3", [](Settings& s) { s.taille = 8, s.vitesse = 3; }},
        {"[Form]\r\nTaille=8\r\nTaille=9\r\n", [](Settings& s) { s.taille = 8; }},
        {"[Form]\r\n;Taille=8\r\n", [](Settings&) {}},
    };
    const std::string path = pathIn("Letrano.INI");
    for (const Case& c : cases) {
        store(path, c.file);
        Settings expected;
        c.expect(expected);
        EXPECT_EQ(readSettings(path), expected) << c.file;
    }
}

// Fixes the order of the lines, the CR LF endings and the default values that the other tests rely
// on.
TEST_F(SettingsFileTest, AFirstRunWritesTheNineLines) {
    const std::string path = pathIn("Letrano.INI");
    writeSettings(path, Settings{});
    EXPECT_EQ(contentsOf(path), "[Form]\r\n"
                                "Coche1=1\r\n"
                                "Coche2=1\r\n"
                                "Coche3=0\r\n"
                                "Coche4=0\r\n"
                                "Police=Arial\r\n"
                                "Clavier=Courier New\r\n"
                                "Taille=12\r\n"
                                "Vitesse=10\r\n");
    // One entry means that no temporary file remains beside the settings.
    EXPECT_EQ(snapshot(m_folder).size(), 1u);
}

// An added option joins the file once it differs from its default, and stays there so
// that going back to the default is kept too.
TEST_F(SettingsFileTest, AddedOptionsAreWrittenOnceTheyDifferFromTheirDefaults) {
    const std::string nine = "[Form]\r\nCoche1=1\r\nCoche2=1\r\nCoche3=0\r\nCoche4=0\r\n"
                             "Police=Arial\r\nClavier=Courier New\r\nTaille=12\r\nVitesse=10\r\n";
    Settings predicting;
    predicting.predictionMots = true;
    Settings everything = predicting;
    everything.nombreMots = 3;
    everything.clavierFrequence = true;
    // Starts again from the defaults, so the prediction lines already in the file are expected
    // with their default values in that step.
    Settings switchOnly;
    switchOnly.antiRebond = 250;
    switchOnly.pasAPas = true;
    Settings allSwitch = switchOnly;
    allSwitch.contacteurClavier = true;
    allSwitch.tempsAcceptation = 2000;
    allSwitch.attentePremier = 500;
    allSwitch.pauseTours = 3;
    const std::string predictionLines = "PredictionMots=0\r\nNombreMots=6\r\nClavierFrequence=0\r\n";
    // The steps share one file and their order matters: each expects the lines left by those
    // before it. NombreMots appears as 3 in the third step, then stays as NombreMots=6 when the
    // defaults return, instead of being removed.
    const struct {
        Settings values;
        std::string file;
    } steps[] = {
        {predicting, nine + "PredictionMots=1\r\n"},
        {Settings{}, nine + "PredictionMots=0\r\n"},
        {everything, nine + "PredictionMots=1\r\nNombreMots=3\r\nClavierFrequence=1\r\n"},
        {Settings{}, nine + predictionLines},
        {switchOnly, nine + predictionLines + "AntiRebond=250\r\nPasAPas=1\r\n"},
        // Lines the file holds keep their places; new ones come after them.
        {allSwitch, nine + predictionLines +
                        "AntiRebond=250\r\nPasAPas=1\r\nContacteurClavier=1\r\n"
                        "TempsAcceptation=2000\r\nAttentePremier=500\r\nPauseTours=3\r\n"},
        {Settings{}, nine + predictionLines +
                         "AntiRebond=0\r\nPasAPas=0\r\nContacteurClavier=0\r\n"
                         "TempsAcceptation=0\r\nAttentePremier=0\r\nPauseTours=0\r\n"},
    };
    const std::string path = pathIn("Letrano.INI");
    for (const auto& step : steps) {
        writeSettings(path, step.values);
        EXPECT_EQ(contentsOf(path), step.file);
        // Reading back shows that options without a line of their own, such as NombreMots in the
        // first step, still come back as their defaults.
        EXPECT_EQ(readSettings(path), step.values);
    }
}

// Follows one file through four writes. At 175 only Echelle is added; the next write adds the two
// other lines after it; the last keeps all three and sets them to 100, 0 and "classiques".
TEST_F(SettingsFileTest, TheLookJoinsTheFileLineByLineAsItDiffers) {
    const std::string nine = "[Form]\r\nCoche1=1\r\nCoche2=1\r\nCoche3=0\r\nCoche4=0\r\n"
                             "Police=Arial\r\nClavier=Courier New\r\nTaille=12\r\nVitesse=10\r\n";
    Settings larger;
    larger.echelle = 175;
    Settings everything = larger;
    everything.adapterFenetre = true;
    everything.couleurs = "jaune-sur-noir";
    const struct {
        Settings values;
        std::string file;
    } steps[] = {
        {Settings{}, nine},
        {larger, nine + "Echelle=175\r\n"},
        {everything, nine + "Echelle=175\r\nAdapterFenetre=1\r\nCouleurs=jaune-sur-noir\r\n"},
        {Settings{}, nine + "Echelle=100\r\nAdapterFenetre=0\r\nCouleurs=classiques\r\n"},
    };
    const std::string path = pathIn("Letrano.INI");
    for (const auto& step : steps) {
        writeSettings(path, step.values);
        EXPECT_EQ(contentsOf(path), step.file);
        EXPECT_EQ(readSettings(path), step.values);
    }
}

// Both options are set in a single write to a new file, which must add these two lines and none
// for the options still at their defaults.
TEST_F(SettingsFileTest, VoiceOptionsJoinTheFileOnlyWhenTicked) {
    Settings voice;
    voice.balayageAuditif = true;
    voice.echoVocal = true;
    const std::string path = pathIn("Letrano.INI");
    writeSettings(path, voice);
    EXPECT_EQ(contentsOf(path), "[Form]\r\nCoche1=1\r\nCoche2=1\r\nCoche3=0\r\nCoche4=0\r\n"
                                "Police=Arial\r\nClavier=Courier New\r\nTaille=12\r\nVitesse=10\r\n"
                                "BalayageAuditif=1\r\nEchoVocal=1\r\n");
    EXPECT_EQ(readSettings(path), voice);
}

TEST_F(SettingsFileTest, SendingOptionsJoinTheFileOnlyWhenTicked) {
    const std::string nine = "[Form]\r\nCoche1=1\r\nCoche2=1\r\nCoche3=0\r\nCoche4=0\r\n"
                             "Police=Arial\r\nClavier=Courier New\r\nTaille=12\r\nVitesse=10\r\n";
    // Each case has its own file name, so the lines found come from that one write and not from an
    // earlier case.
    const struct {
        const char* name;
        bool elsewhere, withReturn;
        std::string file;
    } cases[] = {
        {"Off.INI", false, false, nine},
        {"One.INI", true, false, nine + "EcrireAilleurs=1\r\n"},
        {"Both.INI", true, true, nine + "EcrireAilleurs=1\r\nEnvoyerAvecEntree=1\r\n"},
    };
    for (const auto& c : cases) {
        const std::string path = pathIn(c.name);
        Settings values;
        values.ecrireAilleurs = c.elsewhere;
        values.envoyerAvecEntree = c.withReturn;
        writeSettings(path, values);
        EXPECT_EQ(contentsOf(path), c.file);
        EXPECT_EQ(readSettings(path), values);
    }
}

TEST_F(SettingsFileTest, WrittenValuesComeBackAndReplaceTheOldOnes) {
    // The values follow the order of the fields: four flags, two names, then taille and vitesse.
    // The options not listed keep their defaults. The second entry checks that absent names
    // survive the trip, and the third takes both integers to their 32-bit limits.
    const std::vector<Settings> written = {
        {false, false, true, true, "Times New Roman", "Lucida Console", 24, 20},
        {true, false, true, false, std::nullopt, std::nullopt, -5, 2},
        {false, true, false, true, "Caf\xE9 \xC9l\xE9gant", "Abcdefghijklmnopqrstuvwxyz01234",
         -2147483647 - 1, 2147483647},
        Settings{},
    };
    const std::string path = pathIn("Letrano.INI");
    for (const Settings& values : written) {
        writeSettings(path, values);
        EXPECT_EQ(readSettings(path), values);
    }
    // Every write went in place: the file is what a single write makes.
    const std::string fresh = pathIn("fresh.INI");
    // The last values written are the defaults, so both files should hold just the nine lines. A
    // repeated or misplaced line left by the earlier writes would make them differ.
    writeSettings(fresh, written.back());
    EXPECT_EQ(contentsOf(path), contentsOf(fresh));
}

// The key found keeps its spelling and its bare LF ending but loses its spaces: "  VITESSE = 3"
// becomes "VITESSE=7". The missing keys go after Extra=x, the last key line of the section, and
// before the garbage line. Coche1=5 belongs to [Other] and stays, as does the last line without an
// ending.
TEST_F(SettingsFileTest, AnExistingFileKeepsItsOtherLines) {
    const std::string path = pathIn("Letrano.INI");
    store(path, "; made by hand\r\n"
                "[Other]\r\n"
                "Coche1=5\r\n"
                "\r\n"
                "[form]\r\n"
                "  VITESSE = 3\n"
                "Extra=x\r\n"
                "garbage line\r\n"
                "\r\n"
                "[Last]\r\n"
                "k=v");
    Settings values;
    values.vitesse = 7;
    values.police = std::nullopt;
    writeSettings(path, values);
    EXPECT_EQ(contentsOf(path), "; made by hand\r\n"
                                "[Other]\r\n"
                                "Coche1=5\r\n"
                                "\r\n"
                                "[form]\r\n"
                                "VITESSE=7\n"
                                "Extra=x\r\n"
                                "Coche1=1\r\n"
                                "Coche2=1\r\n"
                                "Coche3=0\r\n"
                                "Coche4=0\r\n"
                                "Police=\r\n"
                                "Clavier=Courier New\r\n"
                                "Taille=12\r\n"
                                "garbage line\r\n"
                                "\r\n"
                                "[Last]\r\n"
                                "k=v");
}

TEST_F(SettingsFileTest, ReplacingKeepsTheFilesPermissionsAndLinks) {
    const fs::path target = m_folder / "real.INI";
    const fs::path link = m_folder / "Letrano.INI";
    store(target, "[Other]\r\nk=v\r\n");
    // Mode 0640, chosen explicitly so that the check does not depend on the mode the process gives
    // to new files.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The relative target is resolved from the folder that holds the link.
    fs::create_symlink("real.INI", link);

    Settings values;
    values.taille = 30;
    writeSettings(link.string(), values);

    // Renaming a new file over the link would turn it into a regular file and leave real.INI with
    // its old contents; this check and the reading of the target below rule that out.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(readSettings(target.string()), values);
    EXPECT_EQ(snapshot(m_folder).size(), 2u);
}

// Undoes what a case changed in the process when the case ends.
class Restore {
public:
    // Without an argument there is nothing to undo, which suits the cases that change only files.
    explicit Restore(std::function<void()> undo = {}) : m_undo(std::move(undo)) {}
    // Empties the source explicitly, because a moved-from std::function may still hold its target
    // and the undo would then run twice. Prepared is moved into its optional, so this does happen.
    Restore(Restore&& other) noexcept : m_undo(std::exchange(other.m_undo, {})) {}
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;
    Restore& operator=(Restore&&) = delete;
    ~Restore() {
        if (m_undo)
            m_undo();
    }

private:
    std::function<void()> m_undo;
};

// What a case hands to the test. It must live until the write has been tried, since destroying it
// ends the conditions that make the write fail.
struct Prepared {
    std::string path;
    Restore restore;
};

struct FailureCase {
    const char* name;
    // Sets the folder up and gives the path to write, or nothing when this system
    // would let the write through anyway (permissions do not bind the super-user).
    std::function<std::optional<Prepared>(const fs::path& folder)> prepare;
};

// Makes GoogleTest show the case by its name instead of its raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kOldFile = "[Form]\r\nCoche1=0\r\n[Other]\r\nk=v\r\n";

// Tries a real creation instead of reading the mode bits, which do not bind the super-user. O_EXCL
// refuses an existing file, so the one removed afterwards is the one made here.
bool canCreateIn(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    fs::remove(probe);
    return true;
}

const std::vector<FailureCase> kFailureCases = {
    {"folder missing",
     [](const fs::path& folder) -> std::optional<Prepared> {
         return Prepared{(folder / "absent" / "Letrano.INI").string(), Restore()};
     }},
    {"a folder in the way",
     [](const fs::path& folder) -> std::optional<Prepared> {
         // The inner folder makes this one non-empty, so it cannot be replaced as an empty folder
         // could, and its loss would show in the snapshot.
         fs::create_directories(folder / "Letrano.INI" / "inside");
         return Prepared{(folder / "Letrano.INI").string(), Restore()};
     }},
    {"read-only folder",
     [](const fs::path& folder) -> std::optional<Prepared> {
         // Must come before the permissions change, after which the folder accepts no new file.
         store(folder / "Letrano.INI", kOldFile);
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
         if (canCreateIn(folder))
             return std::nullopt;
         return Prepared{(folder / "Letrano.INI").string(), Restore()};
     }},
    {"read-only file",
     [](const fs::path& folder) -> std::optional<Prepared> {
         const fs::path path = folder / "Letrano.INI";
         store(path, kOldFile);
         // The folder itself stays writable, so replacing the file by a rename would still be
         // possible. The case requires the write to be refused because of the file's own mode.
         fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
         const int fd = ::open(path.c_str(), O_WRONLY);
         if (fd >= 0) {
             ::close(fd);
             return std::nullopt;
         }
         return Prepared{path.string(), Restore()};
     }},
    {"disk full part way",
     [](const fs::path& folder) -> std::optional<Prepared> {
         // The file size limit stands in for a full disk: the new file stops growing
         // after a few kilobytes of the old file's hundred.
         std::string big = kOldFile;
         // Adds numbered lines, each with a different key, until the text reaches 100000 bytes,
         // far above the limit set below.
         for (int i = 0; big.size() < 100000; ++i)
             big += "Line" + std::to_string(i) + "=some text that the user keeps\r\n";
         // Stored before the limit is lowered, otherwise this file would itself be cut short.
         store(folder / "Letrano.INI", big);
         rlimit old{};
         ::getrlimit(RLIMIT_FSIZE, &old);
         rlimit small = old;
         // Only the soft limit goes down; the hard one is unchanged, so an ordinary process may
         // raise the soft limit again afterwards.
         small.rlim_cur = 4096;
         // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
         // write fail with an error that the code can report, so this must be set before the
         // limit.
         const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
         ::setrlimit(RLIMIT_FSIZE, &small);
         // Captured by copy, because the undo runs after this function has returned. The limit is
         // raised before the signal gets its old handling back.
         return Prepared{(folder / "Letrano.INI").string(), Restore([old, oldSignal] {
                             ::setrlimit(RLIMIT_FSIZE, &old);
                             std::signal(SIGXFSZ, oldSignal);
                         })};
     }},
};

class WriteFailureTest : public SettingsFileTest,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WriteFailureTest, ShowsThePathAndLeavesEverythingAsItWas) {
    // The case works in a folder below m_folder, so the snapshots also catch anything left outside
    // it.
    const fs::path folder = m_folder / "beside";
    fs::create_directory(folder);
    std::optional<Prepared> prepared = GetParam().prepare(folder);
    if (!prepared)
        GTEST_SKIP() << "permissions do not stop this process from writing";
    // A copy, still valid for the message check after prepared has been emptied.
    const std::string path = prepared->path;
    // Taken after the preparation, so it already includes the files and folders made by the case.
    const auto before = snapshot(m_folder);

    Settings values;
    values.police = "Verdana";
    // Stays empty if nothing is thrown, and the comparison below then fails. An exception of
    // another type is not caught here and GoogleTest reports it.
    std::optional<std::string> message;
    try {
        writeSettings(path, values);
    } catch (const Failure& failure) {
        message = failure.what();
    }
    // Runs the undo now, before the checks, so that the reduced file size limit no longer applies
    // to them or to the test output.
    prepared.reset();

    EXPECT_EQ(message, "Impossible d'écrire dans " + path);
    // Equal snapshots mean both that the old file kept its bytes and that no partly written file
    // remains.
    EXPECT_EQ(snapshot(m_folder), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteFailureTest, ::testing::ValuesIn(kFailureCases));

// Only the last dot of the file name starts the extension: "a.tar.gz" gives "a.tar.INI". Slash,
// backslash and colon all end the folder part, so the dot in "/a.b/letrano" or "/x/a.b:letrano" is
// left alone and .INI is added. A name starting with its only dot is all extension: ".hidden"
// gives ".INI".
TEST(SettingsPathTest, TheExtensionBecomesINI) {
    const struct {
        const char* executable;
        const char* settings;
    } cases[] = {
        {"/opt/letrano/letrano", "/opt/letrano/letrano.INI"},
        {"/a.b/letrano", "/a.b/letrano.INI"},
        {"/x/Letrano.exe", "/x/Letrano.INI"},
        {"/x/a.tar.gz", "/x/a.tar.INI"},
        {"/x/letrano.", "/x/letrano.INI"},
        {"/x/.hidden", "/x/.INI"},
        {"D:\\Outils\\Letrano.exe", "D:\\Outils\\Letrano.INI"},
        {"/x/a.b\\letrano", "/x/a.b\\letrano.INI"},
        {"C:letrano", "C:letrano.INI"},
        {"/x/a.b:letrano", "/x/a.b:letrano.INI"},
        {"letrano.bin", "letrano.INI"},
        {"", ".INI"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingsPathFor(c.executable), c.settings) << c.executable;
}

} // namespace
} // namespace letrano::settings
