// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Each event's UID (given by the migration to rows that had none, kept by
// every edit) and events that cover several days.
#include "core/records/backup.hpp"
#include "core/records/batch.hpp"
#include "core/records/database.hpp"
#include "core/records/restore.hpp"
#include "core/records/uuid.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace harnoly::database {
namespace {

using date::make;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks the UID an event carries and the days it covers when it has an end date. The tests call
// init_db themselves before they write. Events go in through the usual writers and are read back
// by id, by UID or over a range of dates, where an event appears once for each day it covers
// within the range. The last tests cover backup and restore, and batches of writes that are kept
// or lost together.
class EventUidSpanTest : public test_support::RecordsTest {
protected:
    std::vector<std::string> shown(Date from, Date to) const {
        std::vector<std::string> lines;
        for (const EventRecord& e : get_events_between(from, to))
            lines.push_back(e.date_key + " " + e.title + " from " + e.start_date);
        return lines;
    }
};

TEST_F(EventUidSpanTest, TheMigrationGivesEveryRowAUuidAndAChangedDateItsSeries) {
    init_db();
    const std::int64_t series =
        add_event(make(2026, 12, 2), EventFields{.title = "수요예배", .rule = "FREQ=WEEKLY"});
    const std::int64_t changed =
        change_occurrence(series, make(2026, 12, 9), make(2026, 12, 10), EventFields{.title = "옮김"});
    const std::int64_t single = add_event(make(2026, 12, 25), "성탄절");
    // As a file of version 3 would hold them: no UIDs yet.
    raw().exec("UPDATE events SET uid = ''");
    raw().exec("PRAGMA user_version = " + std::to_string(kSchemaVersion - 1));
    // SQLite refuses to drop a column that an index still uses, so the indexes go before the
    // columns.
    raw().exec("DROP INDEX idx_events_uid");
    raw().exec("DROP INDEX idx_events_spans");
    raw().exec("ALTER TABLE events DROP COLUMN uid");
    raw().exec("ALTER TABLE events DROP COLUMN end_date");

    init_db();

    const std::string series_uid = get_event(series)->uid, single_uid = get_event(single)->uid;
    EXPECT_TRUE(is_uuid(series_uid)) << series_uid;
    EXPECT_TRUE(is_uuid(single_uid)) << single_uid;
    EXPECT_NE(series_uid, single_uid);
    // The moved occurrence is a row of its own, yet it is expected to share the series' UID, as
    // iCalendar ties a changed occurrence to its series by that.
    EXPECT_EQ(get_event(changed)->uid, series_uid);
    EXPECT_EQ(rows_of("SELECT count(*) FROM events WHERE uid = ''"), "0\n");
}

TEST_F(EventUidSpanTest, EditsKeepTheUidAndNewEventsGetTheirOwn) {
    init_db();
    // Fifty events with the same date and title must yield fifty different UIDs, so a UID cannot
    // be derived from those fields alone.
    std::set<std::string> uids;
    for (int i = 0; i < 50; ++i)
        uids.insert(get_event(add_event(make(2027, 1, 1), "모임"))->uid);
    EXPECT_EQ(uids.size(), 50u);
    const std::int64_t id =
        add_event(make(2027, 1, 2), EventFields{.title = "a", .uid = "given@example.org"});
    EXPECT_EQ(get_event(id)->uid, "given@example.org");
    // A UID passed to an update has no effect; the one given at the start is kept as it stands,
    // though it is no UUID.
    update_event(id, make(2027, 1, 3), EventFields{.title = "b", .uid = "ignored"});
    EXPECT_EQ(get_event(id)->uid, "given@example.org");
    EXPECT_EQ(find_event_by_uid("given@example.org")->id, id);
}

TEST_F(EventUidSpanTest, AnEventOfSeveralDaysShowsOnEachDayItCovers) {
    init_db();
    add_event(make(2027, 1, 30), EventFields{.title = "수련회", .end_date = "2027-02-01"});
    // COUNT=3 gives 4 January, 4 February and 4 March, and each runs into the next day because the
    // first ends one day after it starts. That is also why the end time of 09:00 may come before
    // the start at 20:00.
    const std::int64_t series = add_event(make(2027, 1, 4), EventFields{.title = "월례 기도회",
                                                                        .start_time = "20:00",
                                                                        .end_time = "09:00",
                                                                        .rule = "FREQ=MONTHLY;COUNT=3",
                                                                        .end_date = "2027-01-05"});
    skip_occurrence(series, make(2027, 3, 4));
    EXPECT_THAT(
        shown(make(2027, 1, 31), make(2027, 2, 5)),
        ElementsAre("2027-01-31 수련회 from 2027-01-30", "2027-02-01 수련회 from 2027-01-30",
                    "2027-02-04 월례 기도회 from 2027-02-04", "2027-02-05 월례 기도회 from 2027-02-04"));
    // An occurrence begun before the range reaches into it; a skipped one does not.
    EXPECT_THAT(shown(make(2027, 2, 5), make(2027, 2, 5)),
                ElementsAre("2027-02-05 월례 기도회 from 2027-02-04"));
    // 5 March would be the second day of the occurrence skipped on 4 March.
    EXPECT_TRUE(shown(make(2027, 3, 5), make(2027, 3, 5)).empty());
    EXPECT_EQ(get_events_for_month(2027, 2).size(), 3u);  // 1, 4 and 5 February
}

TEST_F(EventUidSpanTest, AnEndDateThatIsNoneOrTooFarIsRefused) {
    init_db();
    struct Case {
        std::string end_date;
        std::string message;
    };
    // The end date must be a later day, so even the start date itself is refused. 2028-01-10 is
    // 365 days on, which puts 2028-01-12 at 367, one past the limit.
    const Case cases[] = {
        {"2027-02-30", "the end date '2027-02-30' is not a date"},
        {"2027-01-10", "the end date 2027-01-10 is not after the start date 2027-01-10"},
        {"2027-01-09", "is not after the start date"},
        {"2028-01-12", "lies more than 366 days after the start date"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(test_support::message_of([&] {
                        add_event(make(2027, 1, 10), EventFields{.title = "x", .end_date = c.end_date});
                    }),
                    HasSubstr(c.message));
    }
}

TEST_F(EventUidSpanTest, BackupAndRestoreKeepUidsAndLastDays) {
    init_db();
    const std::int64_t id =
        add_event(make(2027, 1, 5), EventFields{.title = "수련회", .end_date = "2027-01-07"});
    const std::string uid = get_event(id)->uid;
    const std::filesystem::path copy = db_file().parent_path() / "copy.db";
    backup::copy_database(db_file(), copy);
    // Deleted after the copy was made, so finding the UID again proves that the row came from the
    // copy.
    delete_event(id);
    restore::restore(copy, db_file());
    const std::optional<EventRecord> back = find_event_by_uid(uid);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->end_date, "2027-01-07");
}

TEST_F(EventUidSpanTest, ABatchKeepsAllOrNothing) {
    init_db();
    {
        Batch batch("test");
        add_event(make(2027, 1, 1), "kept");
        add_event(make(2027, 1, 2), "kept too");
        batch.commit();
    }
    {
        Batch batch("test");
        add_event(make(2027, 1, 3), "lost");
        // A write failing half way spoils the batch: nothing of it may be kept.
        EXPECT_THROW(skip_occurrence(1, make(2027, 1, 1)), std::runtime_error);
        // The first failure is already caught, yet the commit still throws, so "lost" goes too
        // although its own write succeeded. The failing call names the first event added here,
        // which has no rule and so no occurrence to skip.
        EXPECT_THROW(batch.commit(), std::logic_error);
    }
    {
        // Leaving the braces without a commit drops the write.
        Batch dropped("test");
        add_event(make(2027, 1, 4), "never committed");
    }
    EXPECT_THAT(test_support::titles_of(get_events_between(make(2027, 1, 1), make(2027, 1, 31))),
                ElementsAre("kept", "kept too"));
}

}  // namespace
}  // namespace harnoly::database
