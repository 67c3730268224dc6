// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/sync_status.hpp"

#include "text/code_points.hpp"
#include "text/lang.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

const QDateTime kEarlier(QDate(2027, 1, 2), QTime(9, 5));
const QDateTime kLater(QDate(2027, 1, 2), QTime(9, 10));

SyncOutcome done(int pending, int conflicts = 0) {
    SyncOutcome outcome{.state = SyncOutcome::State::done, .pending = pending};
    for (int i = 0; i < conflicts; ++i)
        outcome.report.conflicts.push_back("uid-" + std::to_string(i) + ": SUMMARY");
    return outcome;
}

SyncOutcome failed(const QString& error, int pending, bool no_password = false) {
    return {
        .state = SyncOutcome::State::failed, .error = error, .no_password = no_password, .pending = pending};
}

struct LineCase {
    const char* name;
    std::vector<SyncOutcome> outcomes;  // shown in turn, the first at kEarlier, the rest at kLater
    QString ko;
    QString en;
};

class SyncStatusTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (lang::is_en())
            lang::toggle();
    }
    static QString shown(const std::vector<SyncOutcome>& outcomes) {
        SyncStatus status;
        for (std::size_t i = 0; i < outcomes.size(); ++i)
            status.show_outcome(outcomes[i], i == 0 ? kEarlier : kLater);
        return status.text();
    }
};

// One line each: when it synced, conflicts and what waits; a failure with
// its cause and the last good sync.
TEST_F(SyncStatusTest, TheLineSaysWhatTheLastSyncCameTo) {
    const std::vector<LineCase> cases{
        {"synced", {done(0)}, u"공유 달력: 09:05에 동기화함"_s, u"Shared calendar: synced at 09:05"_s},
        {"waiting and conflicts",
         {done(2, 1)},
         u"공유 달력: 09:05에 동기화함 · 충돌 사본 1개 · 보낼 변경 2개"_s,
         u"Shared calendar: synced at 09:05 · conflict copies: 1 · waiting to be sent: 2"_s},
        {"failed after a sync",
         {done(0), failed(u"server unreachable"_s, 3)},
         u"공유 달력 동기화 실패: server unreachable · 마지막 동기화 09:05 · 보낼 변경 3개"_s,
         u"Shared calendar sync failed: server unreachable · last synced at 09:05 · waiting to be sent: 3"_s},
        {"failed for the password",
         {failed(u"no keyring"_s, 0, true)},
         u"공유 달력 동기화 실패: 열쇠고리에서 비밀번호를 읽지 못했습니다 (no keyring)"_s,
         u"Shared calendar sync failed: the password could not be read from the keyring (no keyring)"_s},
        {"not set up, asked",
         {SyncOutcome{.asked = true}},
         u"공유 달력이 설정되지 않았습니다 (환경 설정 → 공유 달력)."_s,
         u"No shared calendar is set up (Preferences → Shared calendar)."_s},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(shown(c.outcomes), c.ko) << c.name;
        lang::toggle();
        EXPECT_EQ(shown(c.outcomes), c.en) << c.name;
        lang::toggle();
    }
}

TEST_F(SyncStatusTest, NothingShowsBeforeAnySyncAndTheRunningLineWhileOneRuns) {
    SyncStatus status;
    EXPECT_TRUE(status.text().isEmpty());
    EXPECT_TRUE(status.isHidden());
    status.show_running();
    EXPECT_EQ(status.text(), u"공유 달력: 동기화 중…"_s);
    EXPECT_FALSE(status.isHidden());
}

// A change here updates the count; with no shared calendar it says nothing of one.
TEST_F(SyncStatusTest, AChangeHereUpdatesTheCountWaiting) {
    SyncStatus status;
    status.show_pending(4);
    EXPECT_TRUE(status.text().isEmpty());
    status.show_outcome(done(0), kEarlier);
    status.show_pending(4);
    EXPECT_EQ(status.text(), u"공유 달력: 09:05에 동기화함 · 보낼 변경 4개"_s);
    status.show_outcome(SyncOutcome{.asked = true}, kLater);
    status.show_pending(4);
    EXPECT_EQ(status.text(), u"공유 달력이 설정되지 않았습니다 (환경 설정 → 공유 달력)."_s);
}

// The timers sync whether or not a shared calendar is set up: without one,
// their syncs leave the line empty, even after an earlier sync spoke.
TEST_F(SyncStatusTest, WithoutASharedCalendarOnlyAnAskedSyncSpeaks) {
    SyncStatus status;
    status.show_outcome(SyncOutcome{}, kEarlier);
    EXPECT_TRUE(status.text().isEmpty());
    EXPECT_TRUE(status.isHidden());
    status.show_outcome(done(0), kEarlier);
    status.show_outcome(SyncOutcome{}, kLater);
    EXPECT_TRUE(status.text().isEmpty()) << status.text().toStdString();
    EXPECT_TRUE(status.isHidden());
}

// A server's answer can be long and hold line breaks: the bar gets one short
// line, the tool tip the whole cause.
TEST_F(SyncStatusTest, ALongCauseIsCutToOneLineAndKeptWholeInTheTip) {
    const QString cause = u"PUT refused: 500\n<html>"_s + QString(400, u'가') + u"</html>"_s;
    SyncStatus status;
    status.show_outcome(failed(cause, 0), kEarlier);
    EXPECT_FALSE(status.text().contains(u'\n'));
    EXPECT_LE(code_point_count(status.text()), SyncStatus::kShownLength + 1);
    EXPECT_TRUE(status.text().startsWith(u"공유 달력 동기화 실패: PUT refused: 500 <html>"_s))
        << status.text().toStdString();
    EXPECT_TRUE(status.toolTip().contains(u"</html>"_s));
    EXPECT_EQ(status.textFormat(), Qt::PlainText);
}

}  // namespace
}  // namespace harnoly::ui
