// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// "This and following": a weekly series with skipped and changed dates on
// both sides of the cut, split in place, moved to another weekday, with a
// COUNT, with an UNTIL, and into a single event.
#include "core/records/series_split.hpp"
#include "core/records/database.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly::database {
namespace {

using date::make;
using test_support::message_of;
using ::testing::HasSubstr;

// Keeps the order it is given, so comparing two listings checks the order of events as well as
// their dates and titles.
std::vector<std::string> listing(const std::vector<EventRecord>& events) {
    std::vector<std::string> lines;
    for (const EventRecord& e : events)
        lines.push_back(e.date_key + " " + e.title);
    return lines;
}

// Joins the fields into one string, so a single comparison covers them and a failure shows which
// one differs. The date is not among them and is checked separately.
std::string text_of(const EventFields& f) {
    return f.title + "|" + f.color + "|" + f.start_time + "|" + f.end_time + "|" + f.place + "|" + f.details +
           "|" + f.rule;
}

class SeriesSplitTest : public test_support::OpenRecordsTest {
protected:
    // 수요예배 from Wednesday 6 January 2027: 20 January skipped, 27 January
    // held on the Thursday; after the cut on 3 February, 10 February skipped
    // and 17 February held on the Thursday as a joint service.
    void add_series(const std::string& rule) {
        // Fills series_fields, series and joint, which the tests read afterwards, so it must run
        // before any of them is used.
        series_fields = {.title = "수요예배",
                         .color = "#2E7D32",
                         .start_time = "19:30",
                         .end_time = "21:00",
                         .place = "본당",
                         .details = "인도: 김 목사",
                         .rule = rule};
        series = add_event(make(2027, 1, 6), series_fields);
        skip_occurrence(series, make(2027, 1, 20));
        // A changed occurrence is a single event, so its copy of the fields must not carry the
        // rule.
        EventFields thursday = series_fields;
        thursday.rule.clear();
        thursday.title = "수요예배 (목)";
        // The original date is recorded as skipped too, so 27 January appears in event_exceptions
        // next to 20 January although its service is held on the 28th.
        change_occurrence(series, make(2027, 1, 27), make(2027, 1, 28), thursday);
        skip_occurrence(series, make(2027, 2, 10));
        thursday.title = "수요예배 (연합)";
        joint = change_occurrence(series, make(2027, 2, 17), make(2027, 2, 18), thursday);
    }

    // The skipped dates as "old|date" and "new|date".
    std::string skipped(std::int64_t new_id) const {
        std::string out;
        SQLite::Database db = raw();
        // The expected texts list the old series first, which relies on the new series having the
        // larger id.
        SQLite::Statement select(
            db, "SELECT series_id, date_key FROM event_exceptions ORDER BY series_id, date_key");
        while (select.executeStep()) {
            const std::int64_t id = select.getColumn(0).getInt64();
            out += (id == series   ? "old|"
                    : id == new_id ? "new|"
                                   : "?|") +
                   select.getColumn(1).getString() + "\n";
        }
        return out;
    }

    EventFields series_fields;
    std::int64_t series = 0;
    std::int64_t joint = 0;  // the changed occurrence after the cut
};

TEST_F(SeriesSplitTest, TheLaterDatesGoWithTheNewSeries) {
    struct Case {
        const char* name;
        const char* rule;      // the series' own
        Date moved_to;         // where its 3 February goes
        const char* new_rule;  // "" for a single event; "from" for rule_from
        const char* old_rule;  // the series' rule after the cut
        std::vector<std::string> shown;
        const char* skipped;
        const char* joint_link;  // the joint service's series and original date
    };
    // The same in every case: 20 January is missing because it was skipped, and 27 January shows
    // on the 28th.
    const std::vector<std::string> before_cut{"2027-01-06 수요예배", "2027-01-13 수요예배",
                                              "2027-01-28 수요예배 (목)"};
    const char* const old_skips = "old|2027-01-20\nold|2027-01-27\n";
    // The old rule ends in the last second before the cut day: a cut on 3 February gives
    // UNTIL=20270202T235959. Moving that date to the 4th shifts later skips by one day, 10 to 11
    // and 17 to 18 February, while the joint service stays on the 18th and only its original date
    // changes. With COUNT=8, four dates fall before the cut and four remain, 3 to 24 February, so
    // 3 March is absent. Without a new rule there is nothing to skip, and the joint service
    // becomes an event of its own.
    const Case cases[] = {
        {"in place",
         "FREQ=WEEKLY;BYDAY=WE",
         make(2027, 2, 3),
         "from",
         "FREQ=WEEKLY;BYDAY=WE;UNTIL=20270202T235959",
         {"2027-02-03 새 수요예배", "2027-02-18 수요예배 (연합)", "2027-02-24 새 수요예배",
          "2027-03-03 새 수요예배"},
         "new|2027-02-10\nnew|2027-02-17\n",
         "new|2027-02-17"},
        {"moved to Thursdays",
         "FREQ=WEEKLY;BYDAY=WE",
         make(2027, 2, 4),
         "FREQ=WEEKLY;BYDAY=TH",
         "FREQ=WEEKLY;BYDAY=WE;UNTIL=20270202T235959",
         {"2027-02-04 새 수요예배", "2027-02-18 수요예배 (연합)", "2027-02-25 새 수요예배"},
         "new|2027-02-11\nnew|2027-02-18\n",
         "new|2027-02-18"},
        {"a count goes on with what is left of it",
         "FREQ=WEEKLY;BYDAY=WE;COUNT=8",
         make(2027, 2, 3),
         "from",
         "FREQ=WEEKLY;BYDAY=WE;UNTIL=20270202T235959",
         {"2027-02-03 새 수요예배", "2027-02-18 수요예배 (연합)", "2027-02-24 새 수요예배"},
         "new|2027-02-10\nnew|2027-02-17\n",
         "new|2027-02-17"},
        {"an end date stays the new series' end",
         "FREQ=WEEKLY;BYDAY=WE;UNTIL=20270224T235959",
         make(2027, 2, 3),
         "from",
         "FREQ=WEEKLY;BYDAY=WE;UNTIL=20270202T235959",
         {"2027-02-03 새 수요예배", "2027-02-18 수요예배 (연합)", "2027-02-24 새 수요예배"},
         "new|2027-02-10\nnew|2027-02-17\n",
         "new|2027-02-17"},
        {"no repeat from the cut",
         "FREQ=WEEKLY;BYDAY=WE",
         make(2027, 2, 3),
         "",
         "FREQ=WEEKLY;BYDAY=WE;UNTIL=20270202T235959",
         {"2027-02-03 새 수요예배", "2027-02-18 수요예배 (연합)"},
         "",
         "none|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The exceptions must be cleared too, because skipped() lists the whole table and would
        // show rows of the previous case.
        raw().exec("DELETE FROM events; DELETE FROM event_exceptions;");
        add_series(c.rule);
        const std::optional<EventRecord> stored = get_event(series);
        ASSERT_TRUE(stored);
        EventFields later = series_fields;
        // The new title tells the new series' dates from the old ones in the listing, while the
        // joint service must keep its own.
        later.title = "새 수요예배";
        later.place = "교육관";
        // rule_from is given the date of the cut, not the date it moves to, because it counts
        // along the old series.
        later.rule = std::string(c.new_rule) == "from" ? rule_from(*stored, make(2027, 2, 3)) : c.new_rule;
        const std::int64_t new_id = split_series(series, make(2027, 2, 3), c.moved_to, later);

        std::vector<std::string> shown = before_cut;
        shown.insert(shown.end(), c.shown.begin(), c.shown.end());
        // The last day is included: 3 March appears in the first case, while the Thursday series
        // would next fall on 4 March.
        EXPECT_EQ(listing(get_events_between(make(2027, 1, 1), make(2027, 3, 3))), shown);
        EXPECT_EQ(get_event(series)->rule, c.old_rule);
        const std::optional<EventRecord> made = get_event(new_id);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->date_key, date::date_key(c.moved_to));
        EXPECT_EQ(text_of(fields_of(*made)), text_of(later)) << "every field as given";
        EXPECT_EQ(skipped(new_id), old_skips + std::string(c.skipped));
        const EventRecord moved = *get_event(joint);
        // A "?" would mean that the joint service still hangs on the old series or on some other
        // one.
        const std::string link = moved.series_id == new_id ? "new" : moved.series_id == 0 ? "none" : "?";
        EXPECT_EQ(link + "|" + moved.original_date, c.joint_link);
    }
}

TEST_F(SeriesSplitTest, ACountIsLessenedByTheDatesBeforeTheCutSkippedOrNot) {
    add_series("FREQ=WEEKLY;BYDAY=WE;COUNT=8");
    const EventRecord stored = *get_event(series);
    // 6, 13, 20 and 27 January come before the cut, so 8 - 4 = 4, although one of them was skipped
    // and one was moved.
    EXPECT_EQ(rule_from(stored, make(2027, 2, 3)), "FREQ=WEEKLY;BYDAY=WE;COUNT=4");
    // Seven dates come before 24 February, the skipped 10th and the changed 17th included, which
    // leaves 1.
    EXPECT_EQ(rule_from(stored, make(2027, 2, 24)), "FREQ=WEEKLY;BYDAY=WE;COUNT=1");
    EXPECT_EQ(rule_from(stored, make(2027, 1, 6)), stored.rule) << "from the first date: the whole count";
}

TEST_F(SeriesSplitTest, ACutOffTheSeriesOrAtItsFirstDateWritesNothing) {
    add_series("FREQ=WEEKLY;BYDAY=WE");
    // Events and skipped dates together, so a partial write to either table would show.
    const std::string before = all_rows() + skipped(0);
    // 7 January 2027 is a Thursday, so the Wednesday series has no date there.
    EXPECT_THAT(message_of([&] { split_series(series, make(2027, 1, 7), make(2027, 1, 7), series_fields); }),
                HasSubstr("does not fall on that date"));
    EXPECT_THAT(message_of([&] { split_series(series, make(2027, 1, 6), make(2027, 1, 6), series_fields); }),
                HasSubstr("first date"));
    // The cut is on the joint service's own date, so the refusal can only be due to its having no
    // rule.
    EXPECT_THAT(message_of([&] { split_series(joint, make(2027, 2, 18), make(2027, 2, 18), series_fields); }),
                HasSubstr("no repeating event"));
    EXPECT_EQ(all_rows() + skipped(0), before);
}

// The whole series moved a day on, to Thursdays: its skipped and changed
// dates move with it.
TEST_F(SeriesSplitTest, AWholeSeriesMovedTakesItsSkippedAndChangedDatesAlong) {
    add_series("FREQ=WEEKLY;BYDAY=WE");
    // Moving the first date from 6 to 7 January sets the shift of one day that the skipped and
    // original dates follow.
    move_series(series, make(2027, 1, 7), "FREQ=WEEKLY;BYDAY=TH");
    // The changed services keep the days they are held on, 28 January and 18 February. Only the
    // dates they stand in for move.
    EXPECT_EQ(listing(get_events_between(make(2027, 1, 1), make(2027, 3, 3))),
              (std::vector<std::string>{"2027-01-07 수요예배", "2027-01-14 수요예배",
                                        "2027-01-28 수요예배 (목)", "2027-02-04 수요예배",
                                        "2027-02-18 수요예배 (연합)", "2027-02-25 수요예배"}));
    // Each date is one day later: 20 to 21 and 27 to 28 January, 10 to 11 and 17 to 18 February.
    EXPECT_EQ(skipped(0), "old|2027-01-21\nold|2027-01-28\nold|2027-02-11\nold|2027-02-18\n");
    EXPECT_EQ(get_event(joint)->original_date, "2027-02-18");
    EXPECT_EQ(get_event(joint)->series_id, series);
    EXPECT_EQ(get_event(series)->place, "본당") << "the other fields stay";
    // Handing over a rule does not turn a single event into a series here: the joint service is
    // refused.
    EXPECT_THAT(message_of([&] { move_series(joint, make(2027, 1, 8), "FREQ=DAILY"); }),
                HasSubstr("no repeating event"));
}

}  // namespace
}  // namespace harnoly::database
