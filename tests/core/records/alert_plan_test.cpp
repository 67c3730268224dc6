// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Which alerts fall due, on a made-up clock: at its minute and once, planned
// again after a change, caught up once after a restart (and no further back
// than a week), over a series with skipped and changed dates, events of
// several days and all-day events, and a clock set back.
#include "core/records/alert_plan.hpp"
#include "core/records/conflict_copies.hpp"
#include "core/records/database.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly::database {
namespace {

using date::make;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives an AlertPlanner over stored events with minutes written out in the tests. A planner is
// given a source that fetches the events between two dates, and the minute up to which alerts were
// already checked. next(now) tells when the following alert comes and leaves it to be shown;
// due(now) returns the alerts reached since the last check and moves the check on. checked() gives
// that position back, and the restart test stores it in the records so that the next planner can
// carry on from there.
LocalMinute at(const char* text) {
    const std::optional<LocalMinute> minute = minute_from_text(text);
    // A mistyped time in a test stops with its text instead of reading an empty optional.
    if (!minute)
        throw std::invalid_argument(std::string("no minute: ") + text);
    return *minute;
}

// "when: title (date)" of each alert.
std::vector<std::string> listed(const std::vector<DueAlert>& due) {
    std::vector<std::string> lines;
    // The line shows both the alert's own minute and the date of the event, which differ when the
    // alert comes a day early.
    for (const DueAlert& alert : due)
        lines.push_back(minute_text(alert.at) + ": " + alert.event.title + " (" + alert.event.date_key + ")");
    return lines;
}

EventSource records() {
    // Captures nothing, so each call reads the records as they are then. The planner decides which
    // range of dates to ask for.
    return [](Date from, Date to) { return get_events_between(from, to); };
}

class AlertPlanTest : public test_support::OpenRecordsTest {};

TEST_F(AlertPlanTest, AnAlertFiresAtItsMinuteOnce) {
    // Alerts are minutes before the start: 10:00 less 10 is 09:50.
    add_event(make(2027, 1, 10), {.title = "당회", .start_time = "10:00", .alerts = {10}});
    AlertPlanner planner(records(), at("2027-01-10T09:00"));
    EXPECT_EQ(planner.next(at("2027-01-10T09:00")), at("2027-01-10T09:50"));
    EXPECT_THAT(planner.due(at("2027-01-10T09:49")), IsEmpty());
    EXPECT_THAT(listed(planner.due(at("2027-01-10T09:50"))),
                ElementsAre("2027-01-10T09:50: 당회 (2027-01-10)"));
    // Asking again within the same minute returns nothing, because the first call already moved
    // the check to 09:50.
    EXPECT_THAT(planner.due(at("2027-01-10T09:50")), IsEmpty());
    EXPECT_THAT(planner.due(at("2027-01-10T11:00")), IsEmpty());
    EXPECT_FALSE(planner.next(at("2027-01-10T11:00")).has_value());
}

TEST_F(AlertPlanTest, AConflictCopyAlertsNotAgainBesideItsSharedEvent) {
    const EventFields fields{.title = "당회", .start_time = "10:00", .alerts = {10}};
    const std::int64_t shared = add_event(make(2027, 1, 10), fields);
    const std::int64_t copy = add_event(make(2027, 1, 10), fields);
    // Both events have the same time and the same alert; only this mark tells the planner that the
    // second is a copy of the first.
    mark_conflict_copy(get_event(copy)->uid, get_event(shared)->uid, "LOCATION");
    AlertPlanner planner(records(), at("2027-01-10T09:00"));
    EXPECT_THAT(listed(planner.due(at("2027-01-10T09:50"))),
                ElementsAre("2027-01-10T09:50: 당회 (2027-01-10)"));
}

TEST_F(AlertPlanTest, AChangedEventIsPlannedAgain) {
    const EventFields fields{.title = "구역장 모임", .start_time = "19:00", .alerts = {60}};
    const std::int64_t id = add_event(make(2027, 1, 10), fields);
    AlertPlanner planner(records(), at("2027-01-10T12:00"));
    // 19:00 less 60 minutes is 18:00. The change to 300 minutes below makes it 14:00, and the same
    // planner has to notice this, and the deletion after it, without being told.
    EXPECT_EQ(planner.next(at("2027-01-10T12:00")), at("2027-01-10T18:00"));
    EventFields earlier = fields;
    earlier.alerts = {300};
    update_event(id, make(2027, 1, 10), earlier);
    EXPECT_EQ(planner.next(at("2027-01-10T12:00")), at("2027-01-10T14:00"));
    delete_event(id);
    EXPECT_FALSE(planner.next(at("2027-01-10T12:00")).has_value());
}

TEST_F(AlertPlanTest, ARestartCatchesUpOnceAndNotTwice) {
    add_event(make(2027, 1, 10), {.title = "새벽기도", .start_time = "05:30", .alerts = {0}});
    add_event(make(2027, 1, 11), {.title = "심방", .start_time = "14:00", .alerts = {30}});
    {
        // No stored position: the first call to due only sets the starting point and brings up
        // nothing from the past.
        AlertPlanner running(records(), std::nullopt);
        EXPECT_THAT(running.due(at("2027-01-09T22:00")), IsEmpty()) << "a first run starts now";
        // checked() holds a value only once there is a position, so due has to come first.
        set_alerts_checked_until(*running.checked());
    }  // closed until the 12th
    {
        // A new planner continues from the stored 22:00 on the 9th. Both alerts passed in between,
        // and each is listed with the minute it was meant for, not with the minute of the restart.
        AlertPlanner started(records(), alerts_checked_until());
        EXPECT_THAT(
            listed(started.due(at("2027-01-12T08:00"))),
            ElementsAre("2027-01-10T05:30: 새벽기도 (2027-01-10)", "2027-01-11T13:30: 심방 (2027-01-11)"));
        set_alerts_checked_until(*started.checked());
    }
    // The position stored last is 08:00 on the 12th, after both alerts, so a third start finds
    // nothing.
    AlertPlanner again(records(), alerts_checked_until());
    EXPECT_THAT(again.due(at("2027-01-12T08:05")), IsEmpty());
}

TEST_F(AlertPlanTest, CatchingUpReachesBackAWeekAtMost) {
    add_event(make(2027, 1, 2), {.title = "too old", .start_time = "10:00", .alerts = {0}});
    add_event(make(2027, 1, 5), {.title = "in the week", .start_time = "10:00", .alerts = {0}});
    // Last checked three weeks before. Seen from 10 January 09:00, a week back is 3 January 09:00,
    // so the event of the 2nd is left out and that of the 5th is still shown.
    AlertPlanner started(records(), at("2026-12-20T00:00"));
    EXPECT_THAT(listed(started.due(at("2027-01-10T09:00"))),
                ElementsAre("2027-01-05T10:00: in the week (2027-01-05)"));
}

TEST_F(AlertPlanTest, ASeriesAlertsOnEachDateItIsHeld) {
    // Wednesdays 6, 13, 20 and 27 January, each with an alert at 19:00, half an hour before the
    // start.
    const std::int64_t series =
        add_event(make(2027, 1, 6),
                  {.title = "수요예배", .start_time = "19:30", .rule = "FREQ=WEEKLY", .alerts = {30}});
    skip_occurrence(series, make(2027, 1, 13));
    // The date of the 20th moves to the 21st at 19:00. Its alert is 1440 minutes, one day, ahead
    // and so falls on the 20th at 19:00.
    change_occurrence(series, make(2027, 1, 20), make(2027, 1, 21),
                      {.title = "연합예배", .start_time = "19:00", .alerts = {1440}});
    // Three days long, but it alerts only once, at the start on the 25th.
    add_event(make(2027, 1, 25),
              {.title = "수련회", .start_time = "09:00", .end_date = "2027-01-27", .alerts = {0}});
    // An all-day event counts from midnight: 900 minutes before 00:00 on the 29th is 09:00 on the
    // 28th.
    add_event(make(2027, 1, 29), {.title = "김장", .alerts = {900}});
    add_event(make(2027, 1, 30), {.title = "no alert", .start_time = "08:00"});
    // The program runs all month, looking every six hours.
    AlertPlanner planner(records(), at("2027-01-01T00:00"));
    std::vector<DueAlert> due;
    for (LocalMinute now = at("2027-01-01T06:00"); now <= at("2027-01-31T00:00");
         now += std::chrono::hours{6}) {
        // Each call covers the time since the one before. The alert of 19:00 is found by the look
        // at midnight and still carries 19:00.
        const std::vector<DueAlert> found = planner.due(now);
        due.insert(due.end(), found.begin(), found.end());
    }
    EXPECT_THAT(
        listed(due),
        ElementsAre("2027-01-06T19:00: 수요예배 (2027-01-06)", "2027-01-20T19:00: 연합예배 (2027-01-21)",
                    "2027-01-25T09:00: 수련회 (2027-01-25)", "2027-01-27T19:00: 수요예배 (2027-01-27)",
                    "2027-01-28T09:00: 김장 (2027-01-29)"));
}

TEST_F(AlertPlanTest, AnAlertAfterTheStartOfAnAllDayEvent) {
    // A negative number lies after the start: 540 minutes past midnight is 09:00.
    add_event(make(2027, 1, 10), {.title = "성찬주일", .alerts = {-540}});
    AlertPlanner planner(records(), at("2027-01-10T08:00"));
    EXPECT_EQ(planner.next(at("2027-01-10T08:00")), at("2027-01-10T09:00"));
}

TEST_F(AlertPlanTest, AClockSetBackShowsNothingTwice) {
    add_event(make(2027, 1, 10), {.title = "당회", .start_time = "10:00", .alerts = {0}});
    AlertPlanner planner(records(), at("2027-01-10T09:00"));
    EXPECT_THAT(planner.due(at("2027-01-10T10:05")), testing::SizeIs(1));
    // The clock is 35 minutes behind the last check. The alert of 10:00 has been shown and must
    // not return when 10:00 is passed a second time.
    EXPECT_THAT(planner.due(at("2027-01-10T09:30")), IsEmpty());
    EXPECT_THAT(planner.due(at("2027-01-10T10:10")), IsEmpty()) << "back past the minute already shown";
    EXPECT_EQ(planner.checked(), at("2027-01-10T10:10"));
    // A jump this far back is taken as a new start: the position follows the clock to the 8th, and
    // the alert of the 10th comes up again when its minute is reached.
    EXPECT_THAT(planner.due(at("2027-01-08T09:00")), IsEmpty());
    EXPECT_EQ(planner.checked(), at("2027-01-08T09:00")) << "a clock two days back starts over";
    EXPECT_THAT(planner.due(at("2027-01-10T10:00")), testing::SizeIs(1));
}

}  // namespace
}  // namespace harnoly::database
