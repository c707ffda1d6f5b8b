// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorBox.h"
#include "form/EventDispatcher.h"
#include "form/MainForm.h"
#include "tests/support/FormDoubles.h"

#include <gtest/gtest.h>

#include <vector>

namespace letrano::form {
namespace {

using test::NoMasks;
using test::NoErrors;

// A session recorded again with the same start replaces its earlier record, as the
// history's store does.
class Sessions : public scan::SessionSink {
public:
    void record(const scan::WritingSession& session) override {
        ++records;
        if (!recorded.empty() && recorded.back().startMs == session.startMs)
            recorded.back() = session;
        else
            recorded.push_back(session);
    }
    std::vector<scan::WritingSession> recorded;
    int records = 0;
};

class WritingStatsTest : public ::testing::Test {
protected:
    void start(bool keeping) {
        form.useStatisticsSink(sessions);
        settings::Settings stored;
        stored.statistiques = keeping;
        stored.vitesse = 14;
        dispatcher.dispatch([&] { form.FormCreate(stored, std::nullopt); });
        dispatcher.dispatch([this] { form.FormShow(); });
    }
    // The user types at `at` ms.
    void typeAt(std::int64_t at, std::string_view text) {
        form.clock().setNow(at);
        dispatcher.dispatch([&] { form.notepad().typeText(text); });
    }
    void close() {
        dispatcher.dispatch([this] { form.FormClose(); });
    }

    Sessions sessions;
    NoMasks masks;
    NoErrors errors;
    MainForm form{masks};
    EventDispatcher dispatcher{form, errors};
};

TEST_F(WritingStatsTest, NothingIsRecordedUnlessTheUserKeepsStatistics) {
    start(false);
    typeAt(1000, "abc");
    close();
    EXPECT_TRUE(sessions.recorded.empty());
    EXPECT_EQ(form.stats().current().chars, 0); // counted, then ended with the close
}

// "Quitter" ends the session as the close does, a short one too.
TEST_F(WritingStatsTest, QuitterRecordsTheSession) {
    start(true);
    typeAt(1000, "abc");
    // A saved text: "Quitter" asks nothing.
    form.notepad().setModified(false);
    form.clock().setNow(2000);
    dispatcher.dispatch([this] { form.Quitter1Click(); });
    ASSERT_TRUE(form.ended());
    ASSERT_EQ(sessions.recorded.size(), 1u);
    EXPECT_EQ(sessions.recorded[0].endMs, 2000);
    EXPECT_EQ(sessions.recorded[0].counts.chars, 3);
}

// Ten minutes without a press or a character end a session at its last activity; the
// next one starts with the next activity, and the close ends it.
TEST_F(WritingStatsTest, APauseOfTenMinutesEndsASession) {
    start(true);
    constexpr std::int64_t gap = scan::WritingStats::kIdleGapMs;
    typeAt(1000, "ab");
    typeAt(1000 + gap - 1, "c"); // just short of the gap: the same session
    typeAt(1000 + 2 * gap - 1, "de");
    form.clock().setNow(3 * gap);
    close();
    ASSERT_EQ(sessions.recorded.size(), 2u);
    const scan::WritingSession& first = sessions.recorded[0];
    EXPECT_EQ(first.startMs, 0);
    EXPECT_EQ(first.endMs, 1000 + gap - 1);
    EXPECT_EQ(first.counts.chars, 3);
    EXPECT_EQ(first.speed, 14);
    EXPECT_EQ(first.options, "CacheClavier1 Rinitialiseraprschoix1");
    const scan::WritingSession& second = sessions.recorded[1];
    EXPECT_EQ(second.startMs, 1000 + 2 * gap - 1);
    EXPECT_EQ(second.endMs, 3 * gap);
    EXPECT_EQ(second.counts.chars, 2);
}

// The session so far reaches the history a minute after the last time it did, once
// there was activity, so that an unclean end loses at most that minute; the close
// then replaces it with the whole session.
TEST_F(WritingStatsTest, ARunningSessionIsKeptEveryMinuteWithActivity) {
    start(true);
    typeAt(1000, "ab");
    EXPECT_EQ(sessions.records, 0);
    typeAt(61000, "c");
    ASSERT_EQ(sessions.records, 1);
    EXPECT_EQ(sessions.recorded[0].endMs, 61000);
    EXPECT_EQ(sessions.recorded[0].counts.chars, 3);
    // A minute without a change of the text writes nothing.
    form.clock().setNow(200000);
    dispatcher.dispatch([] {});
    EXPECT_EQ(sessions.records, 1);
    typeAt(200500, "d");
    EXPECT_EQ(sessions.records, 2);
    form.clock().setNow(300000);
    close();
    ASSERT_EQ(sessions.recorded.size(), 1u);
    EXPECT_EQ(sessions.recorded[0].startMs, 0);
    EXPECT_EQ(sessions.recorded[0].endMs, 300000);
    EXPECT_EQ(sessions.recorded[0].counts.chars, 4);
}

TEST_F(WritingStatsTest, ASessionWithoutActivityIsNotRecorded) {
    start(true);
    form.clock().setNow(60000);
    close();
    EXPECT_TRUE(sessions.recorded.empty());
}

} // namespace
} // namespace letrano::form
