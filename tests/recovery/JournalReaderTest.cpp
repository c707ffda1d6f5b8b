// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/JournalBatch.h"
#include "recovery/JournalReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace letrano::recovery {
namespace {

using Kind = JournalReading::Kind;
// Bound on the text length that these tests hand to readJournal. The longest text among the three
// events has 16 characters, and one damage case writes 1001 to pass the bound by one.
constexpr std::size_t kMaxText = 1000;

// A journal of three events: "Bonjour" typed, " le monde" added, "B" made "b".
struct ThreeEvents {
    // Batches and expected states are both written out by hand, so the states do not depend on the
    // code under test. The header goes in first because add() measures where each event ends from
    // the start of the same string, header included.
    ThreeEvents() {
        bytes = journal::kHeader;
        JournalBatch first;
        first.wholeText = "Bonjour";
        first.selStart = 7;
        first.modified = true;
        first.path = "Sans titre";
        add(first, {"Bonjour", 7, 0, true, "Sans titre"});
        JournalBatch second;
        // An edit gives a position, a count to remove and a text to insert: at 7, nothing is
        // removed and 9 characters go in, which makes 16 characters and puts the caret at 16.
        second.edits.push_back({7, 0, " le monde"});
        second.selStart = 16;
        second.modified = true;
        second.path = "Sans titre";
        add(second, {"Bonjour le monde", 16, 0, true, "Sans titre"});
        JournalBatch third;
        // The edits of one batch apply in order: removing 1 character at 0 leaves "onjour le
        // monde", then "b" goes in at 0.
        third.edits.push_back({0, 1, ""});
        third.edits.push_back({0, 0, "b"});
        third.selStart = 1;
        third.selLength = 3;
        third.modified = false;
        third.path = "/home/marie/lettre.txt";
        add(third, {"bonjour le monde", 1, 3, false, "/home/marie/lettre.txt"});
    }
    // Once the batch is encoded, the size of bytes is the end of that event. ends and states grow
    // together, so index i means the same event in both, which the cut test relies on.
    void add(const JournalBatch& batch, NotepadState state) {
        batch.encode(bytes);
        ends.push_back(bytes.size());
        states.push_back(std::move(state));
    }

    std::string bytes;
    std::vector<std::size_t> ends;      // where each event ends
    std::vector<NotepadState> states;   // the state after each event
};

TEST(JournalReaderTest, GivesBackTheStateOfTheLastEvent) {
    const ThreeEvents journal;
    const JournalReading reading = readJournal(journal.bytes, kMaxText);
    EXPECT_EQ(reading.kind, Kind::Whole);
    // Stops the test when there is no state, since the next line dereferences the optional.
    ASSERT_TRUE(reading.state);
    EXPECT_EQ(*reading.state, journal.states.back());
    EXPECT_EQ(reading.usedBytes, journal.bytes.size());
}

// The state the journal gives back when it is damaged at `at`: that of the last event
// written whole before the damaged record.
std::optional<NotepadState> givenBackBefore(const ThreeEvents& journal, std::size_t at) {
    std::optional<NotepadState> expected;
    for (std::size_t i = 0; i < journal.ends.size(); ++i) {
        if (journal.ends[i] <= at)
            expected = journal.states[i];
    }
    return expected;
}

// Cut anywhere, as a power cut leaves a file, a journal gives back the state of the
// last event written whole, and never part of an event.
TEST(JournalReaderTest, EveryCutGivesBackTheLastWholeEvent) {
    const ThreeEvents journal;
    for (std::size_t cut = 0; cut < journal.bytes.size(); ++cut) {
        const JournalReading reading =
            readJournal(std::string_view(journal.bytes).substr(0, cut), kMaxText);
        EXPECT_EQ(reading.state, givenBackBefore(journal, cut)) << "cut at " << cut;
        EXPECT_NE(reading.kind, Kind::Damaged) << "cut at " << cut;
        EXPECT_NE(reading.kind, Kind::Unreadable) << "cut at " << cut;
    }
}

// Any bit of any record turned over, as a bad disk or memory turns one, is damage:
// never taken for an end cut short, so that the journal is kept aside and everything
// before the damaged record is given back. A length field damaged so that it runs
// past the end must be told from a record cut short by the end too.
TEST(JournalReaderTest, EveryBitTurnedOverIsDamage) {
    const ThreeEvents journal;
    for (std::size_t at = 0; at < journal.bytes.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string bytes = journal.bytes;
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
            const JournalReading reading = readJournal(bytes, kMaxText);
            const std::optional<NotepadState> expected =
                at < journal::kHeader.size() ? std::nullopt : givenBackBefore(journal, at);
            EXPECT_EQ(reading.kind, expected ? Kind::Damaged : Kind::Unreadable)
                << "byte " << at << " bit " << bit;
            EXPECT_EQ(reading.state, expected) << "byte " << at << " bit " << bit;
        }
    }
}

struct DamageCase {
    // Also becomes the test's name in the instantiation below, so it must be unique and hold
    // letters and digits without spaces.
    const char* name;
    // Changes the journal of three events.
    void (*damage)(std::string& bytes, const ThreeEvents& journal);
    Kind kind;
    // 0 means that no state comes back; n means that states[n - 1] does.
    int eventsGivenBack; // of the three
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// DamageCase. Without it a failing parameter is printed as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class JournalDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(JournalDamageTest, GivesBackWhatCameBeforeTheDamage) {
    const DamageCase& c = GetParam();
    const ThreeEvents journal;
    // The damage is done to a copy, because the offsets and states in journal must still describe
    // the undamaged bytes.
    std::string bytes = journal.bytes;
    c.damage(bytes, journal);
    const JournalReading reading = readJournal(bytes, kMaxText);
    EXPECT_EQ(reading.kind, c.kind);
    if (c.eventsGivenBack == 0) {
        EXPECT_FALSE(reading.state);
    } else {
        ASSERT_TRUE(reading.state);
        EXPECT_EQ(*reading.state, journal.states[static_cast<std::size_t>(c.eventsGivenBack - 1)]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalDamageTest,
    ::testing::Values(
        DamageCase{"ByteChangedInTheSecondEvent",
                   [](std::string& b, const ThreeEvents& j) { b[j.ends[0] + 12] ^= 0x20; },
                   Kind::Damaged, 1},
        DamageCase{"ByteChangedInTheFirstEvent",
                   [](std::string& b, const ThreeEvents&) { b[journal::kHeader.size() + 7] ^= 1; },
                   Kind::Unreadable, 0},
        DamageCase{"NotAJournal", [](std::string& b, const ThreeEvents&) { b = "Bonjour\r\n"; },
                   Kind::Unreadable, 0},
        DamageCase{"OtherVersion", [](std::string& b, const ThreeEvents&) { b[16] = '2'; },
                   Kind::Unreadable, 0},
        DamageCase{"HeaderOnly",
                   [](std::string& b, const ThreeEvents&) { b = journal::kHeader; },
                   Kind::Empty, 0},
        DamageCase{"EmptyFile", [](std::string& b, const ThreeEvents&) { b.clear(); },
                   Kind::CutShort, 0},
        DamageCase{"ChangesWithoutTheirEventsEnd",
                   [](std::string& b, const ThreeEvents&) { journal::appendEdit(b, 0, 0, "x"); },
                   Kind::Whole, 3},
        DamageCase{"AChangeOutsideTheText",
                   [](std::string& b, const ThreeEvents&) {
                       journal::appendEdit(b, 40, 0, "x");
                       journal::appendState(b, 0, 0, true, "Sans titre");
                   },
                   Kind::Damaged, 3},
        DamageCase{"ACaretOutsideTheText",
                   [](std::string& b, const ThreeEvents&) {
                       journal::appendState(b, 17, 0, true, "Sans titre");
                   },
                   Kind::Damaged, 3},
        DamageCase{"ATextBeyondTheNotepad",
                   [](std::string& b, const ThreeEvents&) {
                       journal::appendWholeText(b, std::string(kMaxText + 1, 'a'));
                       journal::appendState(b, 0, 0, true, "Sans titre");
                   },
                   Kind::Damaged, 3},
        DamageCase{"AnUnknownRecord",
                   [](std::string& b, const ThreeEvents&) {
                       // Well summed, of a kind no journal holds.
                       std::string record("Z\0\0\0\0", 5);
                       const std::uint32_t sum = journal::crc32(record);
                       for (int i = 0; i < 4; ++i)
                           record += static_cast<char>((sum >> (8 * i)) & 0xFF);
                       b += record;
                   },
                   Kind::Damaged, 3},
        // What some file systems show of a write the power cut: room, but no bytes.
        DamageCase{"ZerosAfterTheLastEvent",
                   [](std::string& b, const ThreeEvents&) { b += std::string(30, '\0'); },
                   Kind::Damaged, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes anywhere in the text, one after another, read back to the text they made.
TEST(JournalReaderTest, ChangesAllOverTheTextReadBackAsTheyWereMade) {
    std::mt19937 random(7);
    std::string text = "Il était une fois";
    std::string bytes(journal::kHeader);
    JournalBatch first;
    first.wholeText = text;
    first.path = "Sans titre";
    first.encode(bytes);
    for (int event = 0; event < 3000; ++event) {
        JournalBatch batch;
        for (int change = 0; change < 1 + event % 3; ++change) {
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
            const std::size_t removed =
                std::uniform_int_distribution<std::size_t>(0, std::min<std::size_t>(3, text.size() - at))(random);
            const std::string inserted(std::uniform_int_distribution(0, 4)(random),
                                       static_cast<char>('a' + event % 26));
            text.replace(at, removed, inserted);
            batch.edits.push_back({at, removed, inserted});
        }
        batch.selStart = text.size();
        batch.path = "Sans titre";
        batch.encode(bytes);
    }
    const JournalReading reading = readJournal(bytes, kMaxText * 100);
    ASSERT_EQ(reading.kind, Kind::Whole);
    EXPECT_EQ(reading.state->text, text);
}

TEST(JournalReaderTest, ASnapshotReadsBackToItsState) {
    // The length 7 is given because the text holds a NUL, where a plain literal would end. The
    // selection starts at 3 and spans 2, so it covers "b" and that NUL.
    const NotepadState state{std::string("a\r\nb\0c\xE9", 7), 3, 2, true, "/tmp/\xC3\xA9t\xC3\xA9.txt"};
    const JournalReading reading = readJournal(journal::snapshot(state), kMaxText);
    EXPECT_EQ(reading.kind, Kind::Whole);
    EXPECT_EQ(reading.state, state);
}

} // namespace
} // namespace letrano::recovery
