// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// An event's alerts: the column's text read back whatever a hand put there,
// stored and read through every event writer, refused beyond their bounds,
// and a file of the previous layout given the column and the check row.
#include "core/records/event_alerts.hpp"
#include "core/records/alert_checks.hpp"
#include "core/records/database.hpp"
#include "core/records/schema.hpp"
#include "core/records/series_split.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly::database {
namespace {

using date::make;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks how alert lists, given as minutes before an event's start, pass between text, the event
// writers and the database. The plain tests call the text and minute conversions directly; the
// fixture tests go through an opened records file and read back by id, by day or by raw SQL.
// Reading the text is lenient and skips bad entries, while the writers throw on a list that breaks
// the bounds.
struct TextCase {
    const char* text;
    std::vector<int> alerts;
};

TEST(EventAlertsText, ReadsWhatAHandMayHaveWritten) {
    // An entry must be a number as a whole: "5x,7" gives 7, and " 5" gives nothing because blanks
    // are not trimmed. A number too long for an int is skipped rather than thrown. In the last
    // case 9 and 10 are dropped, so the limit of eight is no cut of the largest-first list, which
    // would have left 10 down to 3.
    const TextCase cases[] = {
        {"", {}},
        {"10", {10}},
        {"10,1440", {1440, 10}},
        {"0", {0}},
        {"30,30,30", {30}},
        {"abc,5", {5}},
        {"5x,7", {7}},
        {" 5", {}},
        {",,,15,", {15}},
        {"40320", {40320}},
        {"40321", {}},
        {"-1440", {-1440}},
        {"-1441", {}},
        {"99999999999999999999", {}},
        {"1,2,3,4,5,6,7,8,9,10", {8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(alerts_from_text(c.text), c.alerts) << '"' << c.text << '"';
}

TEST(EventAlertsText, WritesLargestFirstEachOnce) {
    EXPECT_EQ(alerts_text({10, 1440, 0, 10}), "1440,10,0");
    EXPECT_EQ(alerts_text({}), "");
    EXPECT_EQ(alerts_from_text(alerts_text({-60, 30})), (std::vector<int>{30, -60}));
}

struct MinuteCase {
    const char* text;
    bool readable;
};

TEST(AlertMinutes, TextRoundTripsAndOddTextIsRefused) {
    // 2027 is no leap year, so 29 February fails as a date; 24:00, added seconds and a blank in
    // place of the T fail as well.
    const MinuteCase cases[] = {
        {"2027-01-10T09:30", true},
        {"0001-01-01T00:00", true},
        {"2027-02-29T09:30", false},
        {"2027-01-10 09:30", false},
        {"2027-01-10T24:00", false},
        {"2027-01-10T09:30:00", false},
        {"", false},
    };
    for (const MinuteCase& c : cases) {
        const std::optional<LocalMinute> minute = minute_from_text(c.text);
        EXPECT_EQ(minute.has_value(), c.readable) << c.text;
        if (minute) {
            EXPECT_EQ(minute_text(*minute), c.text);
        }
    }
    // Adding 570 minutes, which is 9 hours 30, must meet the same minute as the text 09:30, while
    // 9:30 without its leading zero is refused.
    EXPECT_EQ(minute_of(make(2027, 1, 10), "").value() + std::chrono::minutes{570},
              minute_of(make(2027, 1, 10), "09:30").value());
    EXPECT_FALSE(minute_of(make(2027, 1, 10), "9:30").has_value());
}

class EventAlertsTest : public test_support::OpenRecordsTest {};

TEST_F(EventAlertsTest, EveryWriterKeepsTheAlerts) {
    const EventFields fields{.title = "당회", .start_time = "19:00", .alerts = {10, 1440}};
    const std::int64_t id = add_event(make(2027, 1, 10), fields);
    EXPECT_THAT(get_event(id)->alerts, ElementsAre(1440, 10));
    EXPECT_EQ(rows_of("SELECT alerts FROM events"), "1440,10\n");

    EventFields changed = fields;
    changed.alerts = {0};
    update_event(id, make(2027, 1, 10), changed);
    EXPECT_THAT(get_events(make(2027, 1, 10)).at(0).alerts, ElementsAre(0));

    const EventFields weekly{
        .title = "수요예배", .start_time = "19:30", .rule = "FREQ=WEEKLY", .alerts = {30}};
    const std::int64_t series = add_event(make(2027, 1, 6), weekly);
    EventFields moved{.title = "수요예배 (목)", .start_time = "19:30", .alerts = {60, 5}};
    // The Wednesday occurrence of 13 January moves to Thursday the 14th with alerts of its own,
    // while 20 January still takes 30 from the series.
    change_occurrence(series, make(2027, 1, 13), make(2027, 1, 14), moved);
    EXPECT_THAT(get_events(make(2027, 1, 14)).at(0).alerts, ElementsAre(60, 5));
    EXPECT_THAT(get_events(make(2027, 1, 20)).at(0).alerts, ElementsAre(30));

    EventFields later = weekly;
    later.alerts = {120};
    // The split returns the id of the later part, so the 120 is looked for there; 27 January is
    // the last occurrence before the cut.
    const std::int64_t split = split_series(series, make(2027, 2, 3), make(2027, 2, 3), later);
    EXPECT_THAT(get_event(split)->alerts, ElementsAre(120));
    EXPECT_THAT(get_events(make(2027, 1, 27)).at(0).alerts, ElementsAre(30))
        << "the earlier part keeps its own";
}

TEST_F(EventAlertsTest, AlertsBeyondTheBoundsAreRefused) {
    struct Case {
        std::vector<int> alerts;
        const char* why;
    };
    // One step past each limit: nine alerts against eight, 40321 against 40320 (28 days of 1440
    // minutes) and -1441 against -1440.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, "more than 8 alerts"},
        {{kMaxAlertMinutesBefore + 1}, "an alert 40321 minutes before the start lies outside"},
        {{-kMaxAlertMinutesAfter - 1}, "an alert -1441 minutes before the start lies outside"},
    };
    for (const Case& c : cases) {
        const EventFields fields{.title = "x", .alerts = c.alerts};
        EXPECT_THAT(test_support::message_of([&] { add_event(make(2027, 1, 10), fields); }),
                    HasSubstr(c.why));
    }
    EXPECT_TRUE(get_events(make(2027, 1, 10)).empty());
}

TEST_F(EventAlertsTest, TheCheckTimeIsKeptInTheRecords) {
    EXPECT_FALSE(alerts_checked_until().has_value());
    const LocalMinute first = *minute_from_text("2027-01-10T09:30");
    set_alerts_checked_until(first);
    EXPECT_EQ(alerts_checked_until(), first);
    // The second time overwrites the first in the one row with id 1: 09:30 plus 5 minutes is read
    // back as 09:35.
    set_alerts_checked_until(first + std::chrono::minutes{5});
    EXPECT_EQ(rows_of("SELECT id, checked_until FROM alert_checks"), "1|2027-01-10T09:35\n");
    raw().exec("UPDATE alert_checks SET checked_until = 'soon'");
    EXPECT_FALSE(alerts_checked_until().has_value()) << "unreadable text counts as never looked at";
}

TEST_F(EventAlertsTest, AFileOfThePreviousLayoutGainsTheAlerts) {
    // The fixture has already made a file of the current layout, which must go before an older one
    // can be built at the same path.
    std::filesystem::remove(db_file());
    {
        // The braces close this connection before init_db opens the file.
        SQLite::Database db(db_file(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        schema::build_layout(db, kSchemaVersion - 1);
        db.exec("INSERT INTO events (date_key, title, uid) VALUES ('2027-01-10', 'old', 'u1')");
    }
    init_db();
    EXPECT_TRUE(get_events(make(2027, 1, 10)).at(0).alerts.empty());
    EXPECT_EQ(rows_of("SELECT count(*) FROM alert_checks"), "0\n");
    EXPECT_EQ(rows_of("PRAGMA user_version"), std::to_string(kSchemaVersion) + "\n");
}

}  // namespace
}  // namespace harnoly::database
