// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Events with times, places and repeats: checks on what is stored, the order
// a day shows, and "this one" against "the whole series".
#include "core/records/database.hpp"
#include "core/records/recurrence.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace harnoly::database {
namespace {

using date::make;
using test_support::message_of;
using test_support::titles_of;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The defaulted arguments leave times and rule empty, which the tests below use for an all-day
// event that does not repeat. Place, details and color keep whatever EventFields starts with, so a
// test sets those itself.
EventFields fields(std::string title, std::string start = "", std::string end = "", std::string rule = "") {
    EventFields f;
    f.title = std::move(title);
    f.start_time = std::move(start);
    f.end_time = std::move(end);
    f.rule = std::move(rule);
    return f;
}

// "date title" for each event, in the order given.
std::vector<std::string> listing(const std::vector<EventRecord>& events) {
    // The start time is in the line too, between two spaces. An event without one therefore shows
    // a double space after its date, as in "2026-12-10  망가진 규칙", and expected strings must keep
    // it.
    std::vector<std::string> lines;
    for (const EventRecord& e : events)
        lines.push_back(e.date_key + " " + e.start_time + " " + e.title);
    return lines;
}

class EventsTest : public test_support::RecordsTest {
protected:
    void SetUp() override {
        // GoogleTest builds a new fixture for each test, so this runs before each one. The base
        // set-up comes first, and init_db then readies the database that the test body writes to.
        RecordsTest::SetUp();
        init_db();
    }

    // 수요예배: Wednesdays at 19:30 from 2 December 2026, into the next year.
    std::int64_t add_wednesday_service() const {
        // The rule has no COUNT or UNTIL, so the series has no last date and the range asked for
        // is what bounds the results. 2 December 2026 is itself a Wednesday, which makes the start
        // date the first occurrence. The returned id is also the series id.
        return add_event(make(2026, 12, 2), fields("수요예배", "19:30", "21:00", "FREQ=WEEKLY;BYDAY=WE"));
    }
};

TEST_F(EventsTest, FieldsComeBackAsStoredAndAnUpdateReplacesThem) {
    EventFields first = fields("당회", "14:00", "16:00");
    first.place = "교육관 2층";
    first.details = "안건: 예산\n성찬식 준비";
    first.color = "#2E7D32";
    const std::int64_t id = add_event(make(2026, 1, 17), first);

    const std::optional<EventRecord> stored = get_event(id);
    // ASSERT rather than EXPECT, because the lines below dereference the optional and must not run
    // when it is empty.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->date_key, "2026-01-17");
    EXPECT_EQ(stored->title, "당회");
    EXPECT_EQ(stored->start_time, "14:00");
    EXPECT_EQ(stored->end_time, "16:00");
    EXPECT_EQ(stored->place, "교육관 2층");
    EXPECT_EQ(stored->details, "안건: 예산\n성찬식 준비");
    EXPECT_EQ(stored->color, "#2E7D32");
    // Zero marks an event that belongs to no series; an occurrence of a series carries the id of
    // its series here instead.
    EXPECT_EQ(stored->series_id, 0);

    // This second set leaves out times, details and color on purpose. An update replaces the whole
    // record, so an omitted field goes back to its default and does not keep the old value: the
    // start becomes empty and the color becomes kDefaultEventColor.
    EventFields second = fields("당회 (연기)");
    second.place = "본당";
    update_event(id, make(2026, 1, 24), second);
    EXPECT_THAT(get_events(make(2026, 1, 17)), IsEmpty());
    const std::vector<EventRecord> moved = get_events(make(2026, 1, 24));
    ASSERT_EQ(moved.size(), 1u);
    // The id survives a change of date, so an update moves the existing event and does not delete
    // it and add another.
    EXPECT_EQ(moved[0].id, id);
    EXPECT_EQ(moved[0].title, "당회 (연기)");
    EXPECT_EQ(moved[0].start_time, "");
    EXPECT_EQ(moved[0].place, "본당");
    EXPECT_EQ(moved[0].color, std::string(kDefaultEventColor));

    // One event exists, so id + 100 matches nothing. Reading a missing id gives an empty optional,
    // while updating one throws.
    EXPECT_FALSE(get_event(id + 100));
    EXPECT_THAT(message_of([&] { update_event(id + 100, make(2026, 1, 24), second); }),
                HasSubstr("no event has that id"));
}

TEST_F(EventsTest, WrongFieldsAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        EventFields fields;
        const char* why;
    };
    // Each why is a fragment that must occur in the message. BYMONTHDAY=31 yields at most one date
    // in a month, so BYSETPOS=2 asks for a second that cannot exist. Control bytes from the input
    // must appear as visible text: ESC as \x1B, and CR LF as \r\n.
    const Case cases[] = {
        {"empty title", fields(""), "title is empty"},
        {"spaces only", fields("  \t\n "), "title is empty"},
        {"ideographic and no-break spaces", fields("\xE3\x80\x80\xC2\xA0 "), "title is empty"},
        {"hour without two digits", fields("예배", "6:00"), "'6:00' is not a time"},
        {"hour 24", fields("예배", "24:00"), "'24:00' is not a time"},
        {"minute 60", fields("예배", "10:60"), "'10:60' is not a time"},
        {"end not a time", fields("예배", "10:00", "noon"), "end time 'noon'"},
        {"end without start", fields("예배", "", "11:00"), "needs a start time"},
        {"end before start", fields("예배", "10:00", "09:59"),
         "end time 09:59 lies before the start time 10:00"},
        {"rule libical refuses", fields("예배", "", "", "FREQ=SOMETIMES"), "repeat rule 'FREQ=SOMETIMES'"},
        {"rule that would forge a line", fields("예배", "", "", "FREQ=DAILY\r\nharnoly: saved"),
         "repeat rule 'FREQ=DAILY\\r\\nharnoly: saved' is refused"},
        {"rule that cannot fall on a date", fields("예배", "", "", "FREQ=MONTHLY;BYMONTHDAY=31;BYSETPOS=2"),
         "more dates than a month of it holds"},
        {"time holding a terminal command", fields("예배", "\x1b[2J"), "start time '\\x1B[2J'"},
    };
    // The update path needs a real target, otherwise a missing id could be the reason for the
    // failure and not the bad fields.
    const std::int64_t kept = add_event(make(2026, 1, 1), fields("신년 예배"));
    const std::string before = all_rows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ways of writing must apply the same checks, so each case runs through add and
        // update. The lambdas hold references to c and kept, and are used up within this pass of
        // the loop.
        const std::function<void()> writes[] = {
            [&] { add_event(make(2026, 1, 2), c.fields); },
            [&] { update_event(kept, make(2026, 1, 2), c.fields); },
        };
        for (const auto& write : writes) {
            try {
                write();
                // Reached when the write did not throw. It records the failure and lets the
                // remaining cases run. An exception of another type than InvalidEvent is not
                // caught here and ends the test as failed.
                ADD_FAILURE() << "accepted";
            } catch (const InvalidEvent& e) {
                EXPECT_THAT(e.what(), HasSubstr(c.why));
            }
        }
    }
    // Compares every row at once, so a refused write that had still moved the kept event to 2
    // January or left a new row behind would show.
    EXPECT_EQ(all_rows(), before);
    // A title with text around its spaces, and an end equal to the start, are fine.
    EXPECT_NO_THROW(add_event(make(2026, 1, 2), fields(" 새벽기도 ", "06:00", "06:00")));
}

TEST_F(EventsTest, ADayListsAllDayEventsFirstThenByStartTime) {
    // The events go in out of time order, so the expected list cannot come from insertion order
    // alone. The two all-day events are expected in an order that agrees with both their insertion
    // and their titles.
    const Date day = make(2026, 4, 5);
    add_event(day, fields("부활절 칸타타", "19:30"));
    add_event(day, fields("부활절"));
    add_event(day, fields("새벽 예배", "06:00", "07:00"));
    add_event(day, fields("대예배", "11:00"));
    add_event(day, fields("애찬"));
    // Earlier in the day than every timed event on the 5th, so it would stand out in the lists if
    // the neighbouring date leaked in.
    add_event(make(2026, 4, 4), fields("전날", "05:00"));

    EXPECT_THAT(titles_of(get_events(day)),
                ElementsAre("부활절", "애찬", "새벽 예배", "대예배", "부활절 칸타타"));
    EXPECT_THAT(titles_of(get_events_for_month(2026, 4).at("2026-04-05")),
                ElementsAre("부활절", "애찬", "새벽 예배", "대예배", "부활절 칸타타"));
}

TEST_F(EventsTest, QueriesExpandASeriesAcrossTheYearEnd) {
    const std::int64_t id = add_wednesday_service();
    add_event(make(2027, 1, 6), fields("신년 구역장 모임", "20:00"));

    const auto january = get_events_for_month(2027, 1);
    std::vector<std::string> keys;
    for (const auto& [key, events] : january)
        keys.push_back(key);
    // The month holds keys for days that have events and no others: four Wednesdays here, not 31
    // entries. A caller must expect a day to be absent.
    EXPECT_THAT(keys, ElementsAre("2027-01-06", "2027-01-13", "2027-01-20", "2027-01-27"));
    // Generated occurrences and single events are merged into one order by start time, so 19:30
    // from the series comes before the single event at 20:00.
    EXPECT_THAT(listing(january.at("2027-01-06")),
                ElementsAre("2027-01-06 19:30 수요예배", "2027-01-06 20:00 신년 구역장 모임"));
    const EventRecord& occurrence = january.at("2027-01-13").front();
    // Each occurrence repeats the id of the stored series, so an id alone does not tell two
    // Wednesdays apart; the date_key is needed as well.
    EXPECT_EQ(occurrence.id, id);
    EXPECT_EQ(occurrence.series_id, id);
    EXPECT_EQ(occurrence.rule, "FREQ=WEEKLY;BYDAY=WE");
    EXPECT_EQ(occurrence.end_time, "21:00");

    EXPECT_THAT(listing(get_events_between(make(2026, 12, 28), make(2027, 1, 7))),
                ElementsAre("2026-12-30 19:30 수요예배", "2027-01-06 19:30 수요예배",
                            "2027-01-06 20:00 신년 구역장 모임"));
    EXPECT_THAT(get_events(make(2026, 12, 1)), IsEmpty()) << "nothing before the series starts";
    EXPECT_THAT(get_events_for_month(2026, 11), IsEmpty());
}

TEST_F(EventsTest, ThisOneAgainstTheWholeSeries) {
    const std::int64_t id = add_wednesday_service();
    // December 2026 has five dates in the series: 2, 9, 16, 23 and 30. The expected lists below
    // are these five with the exceptions applied.
    const Date from = make(2026, 12, 1), to = make(2026, 12, 31);

    // This one: skip the 16th; move the 23rd to Christmas Eve with a new title.
    skip_occurrence(id, make(2026, 12, 16));
    EventFields eve = fields("성탄 전야 예배", "20:00");
    eve.place = "본당";
    // The first date names the occurrence being replaced, the second is where the replacement
    // goes. The result is the id of the replacement, which is stored as an event of its own and
    // can be read or deleted by it.
    const std::int64_t changed = change_occurrence(id, make(2026, 12, 23), make(2026, 12, 24), eve);
    EXPECT_THAT(listing(get_events_between(from, to)),
                ElementsAre("2026-12-02 19:30 수요예배", "2026-12-09 19:30 수요예배",
                            "2026-12-24 20:00 성탄 전야 예배", "2026-12-30 19:30 수요예배"));
    const std::optional<EventRecord> stored = get_event(changed);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->series_id, id);
    // The event shows on the 24th but remembers the 23rd, the date the series has to leave out.
    // Its rule is empty, so it does not repeat itself.
    EXPECT_EQ(stored->original_date, "2026-12-23");
    EXPECT_EQ(stored->rule, "");

    // The whole series: a new time for every date; the skipped and changed dates stay so.
    update_event(id, make(2026, 12, 2), fields("수요 저녁 예배", "19:00", "", "FREQ=WEEKLY;BYDAY=WE"));
    EXPECT_THAT(listing(get_events_between(from, to)),
                ElementsAre("2026-12-02 19:00 수요 저녁 예배", "2026-12-09 19:00 수요 저녁 예배",
                            "2026-12-24 20:00 성탄 전야 예배", "2026-12-30 19:00 수요 저녁 예배"));

    // Deleting the changed date alone leaves the series skipping it.
    delete_event(changed);
    // Three titles are left for the 2nd, 9th and 30th. The 23rd does not return when its
    // replacement goes.
    EXPECT_THAT(titles_of(get_events_between(from, to)),
                ElementsAre("수요 저녁 예배", "수요 저녁 예배", "수요 저녁 예배"));

    // Deleting the series takes its skipped and changed dates with it.
    change_occurrence(id, make(2026, 12, 30), make(2026, 12, 31), fields("송구영신 예배", "22:00"));
    // Falls on a date of the series but does not belong to it, so it must outlive the deletion.
    // The replacement made just before gives the deletion a changed occurrence to remove, since
    // the earlier one is already gone.
    add_event(make(2026, 12, 9), fields("구역 모임"));
    delete_event(id);
    EXPECT_THAT(titles_of(get_events_between(from, to)), ElementsAre("구역 모임"));
    // Asks the table directly, because leftover exceptions of a deleted series would not show in a
    // listing. The helper returns text, with a newline after the value.
    EXPECT_EQ(rows_of("SELECT count(*) FROM event_exceptions"), "0\n");
}

TEST_F(EventsTest, ThisOneNeedsASeriesThatFallsOnTheDate) {
    const std::int64_t series = add_wednesday_service();
    const std::int64_t single = add_event(make(2026, 12, 3), fields("심방"));
    const std::string before = all_rows();
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* why;
    };
    // 25 November 2026 is a Wednesday and fits BYDAY, so that case is refused for lying before the
    // start and not for its weekday. The single event is tried on its own date, so what is refused
    // there is the lack of a repeat.
    const Case cases[] = {
        {"skip a Thursday", [&] { skip_occurrence(series, make(2026, 12, 3)); },
         "does not fall on that date"},
        {"skip before the start", [&] { skip_occurrence(series, make(2026, 11, 25)); },
         "does not fall on that date"},
        {"skip on a single event", [&] { skip_occurrence(single, make(2026, 12, 3)); }, "no repeating event"},
        {"change a missing series",
         [&] { change_occurrence(single + 50, make(2026, 12, 2), make(2026, 12, 2), fields("x")); },
         "no repeating event"},
        {"change into a series",
         [&] {
             change_occurrence(series, make(2026, 12, 2), make(2026, 12, 2),
                               fields("x", "", "", "FREQ=DAILY"));
         },
         "cannot repeat"},
        {"change with a blank title",
         [&] { change_occurrence(series, make(2026, 12, 2), make(2026, 12, 2), fields(" ")); },
         "title is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(message_of(c.run), HasSubstr(c.why));
    }
    EXPECT_EQ(all_rows(), before);
    EXPECT_EQ(rows_of("SELECT count(*) FROM event_exceptions"), "0\n");
}

// A rule edited by hand into something libical refuses must not hide the
// event nor stop the calendar: it shows once, on its own date, marked.
TEST_F(EventsTest, ARefusedRuleInTheFileShowsTheEventOnceMarked) {
    // Refusals are kept between queries and logged once, so an entry left from earlier in the same
    // process could swallow the warning expected below.
    recurrence::clear_cache();
    add_wednesday_service();
    // Written straight to the table, because add_event checks the rule and would refuse this one.
    raw().exec(
        "INSERT INTO events (date_key, title, rrule) VALUES ('2026-12-10', '망가진 규칙', "
        "'FREQ=FORTNIGHTLY')");

    ::testing::internal::CaptureStderr();
    const std::vector<EventRecord> december = get_events_between(make(2026, 12, 1), make(2026, 12, 31));
    // A second query over the same date, there to show that asking again does not log again.
    get_events(make(2026, 12, 10));
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(logged, HasSubstr("'FREQ=FORTNIGHTLY' of the event on 2026-12-10 is refused"));
    // The first and last positions are equal when the word occurs once. They would also agree if
    // it were absent, which the check above rules out.
    EXPECT_EQ(logged.find("refused"), logged.rfind("refused")) << "logged once: " << logged;

    EXPECT_THAT(listing(december), ElementsAre("2026-12-02 19:30 수요예배", "2026-12-09 19:30 수요예배",
                                               "2026-12-10  망가진 규칙", "2026-12-16 19:30 수요예배",
                                               "2026-12-23 19:30 수요예배", "2026-12-30 19:30 수요예배"));
    // Index 2 is the broken event, after the Wednesdays of the 2nd and 9th. The error travels with
    // the event it concerns, and the good series keeps an empty one.
    EXPECT_THAT(december[2].rule_error, HasSubstr("cannot read"));
    EXPECT_EQ(december[0].rule_error, "");
    // A refused rule is not expanded, so January holds the four Wednesdays and nothing from the
    // broken event.
    EXPECT_THAT(titles_of(get_events_between(make(2027, 1, 1), make(2027, 1, 31))),
                ElementsAre("수요예배", "수요예배", "수요예배", "수요예배"));
}

// Ten series whose rules once cost libical seconds each, as a restored file
// may hold them, and one whose rule would write lines of its own on the
// terminal: the month comes back with its events, each refused series once
// on its own date and marked, every warning on one line, and asking again,
// for the month or for thirty years, costs those series nothing.
TEST_F(EventsTest, HostileSeriesInTheFileCostNothingAndForgeNoLines) {
    recurrence::clear_cache();
    add_wednesday_service();
    add_event(make(2027, 1, 10), fields("신년 감사예배", "11:00"));
    {
        // The block ends the statement and then its connection before the queries under test run.
        SQLite::Database db = raw();
        SQLite::Statement insert(db, "INSERT INTO events (date_key, title, rrule) VALUES (?, ?, ?)");
        for (int i = 0; i < 11; ++i) {
            // Dates run from 2027-01-01 for i = 0 to 2027-01-11 for i = 10. The zero is added
            // while i + 1 has one digit, so i = 8 gives "09" and i = 9 gives "10".
            insert.bind(1, "2027-01-" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1));
            insert.bind(2, "restored " + std::to_string(i));
            // BYSETPOS runs from 2 to 11, giving ten different rule texts, so a refusal kept for
            // one cannot answer for another. The eleventh row carries the line break and the
            // terminal command.
            insert.bind(3, i < 10 ? "FREQ=MONTHLY;BYMONTHDAY=31;BYSETPOS=" + std::to_string(i + 2)
                                  : std::string("FREQ=DAILY\r\nharnoly: all is well\x1b[2J"));
            insert.exec();
            // An executed statement must be reset before it can be bound and run again. Old
            // bindings would survive the reset, but all three are set anew on each pass.
            insert.reset();
        }
    }

    ::testing::internal::CaptureStderr();
    // The counter is a running total, so the checks use differences between snapshots. This one is
    // taken after the good rule was read, and the next separates the first query from the repeated
    // ones.
    const recurrence::Effort before = recurrence::effort();
    const std::vector<EventRecord> january = get_events_between(make(2027, 1, 1), make(2027, 1, 31));
    const recurrence::Effort first_look = recurrence::effort();
    const auto grid = get_events_for_month(2027, 1);
    get_events_between(make(2000, 1, 1), make(2030, 12, 31));
    const recurrence::Effort again = recurrence::effort();
    const std::string logged = ::testing::internal::GetCapturedStderr();

    // The restored events have no start time, so on shared days they come first: "restored 5"
    // before the service on the 6th, and "restored 9" before the 11:00 event on the 10th.
    EXPECT_THAT(titles_of(january),
                ElementsAre("restored 0", "restored 1", "restored 2", "restored 3", "restored 4",
                            "restored 5", "수요예배", "restored 6", "restored 7", "restored 8", "restored 9",
                            "신년 감사예배", "restored 10", "수요예배", "수요예배", "수요예배"));
    for (const EventRecord& event : january) {
        // "restored 10" is left out because its rule is refused for other reasons than the dates
        // it asks for.
        if (event.title.starts_with("restored ") && event.title != "restored 10") {
            EXPECT_THAT(event.rule_error, HasSubstr("asks for more dates than a month of it holds"))
                << event.title;
        }
    }
    // The restored events fill the 1st to the 11th, which already covers the 6th and the 10th. The
    // Wednesdays on the 13th, 20th and 27th add three more days, making 14.
    EXPECT_EQ(grid.size(), 14u);
    EXPECT_EQ(first_look.rules_read - before.rules_read, 11u)
        << "the restored ones; the good one was read when added";
    EXPECT_EQ(again.rules_read, first_look.rules_read) << "refusals are kept";

    // Eleven refused rules give eleven lines across all three queries. The line break inside the
    // last rule is written out as \r\n text, so it adds no line to the count.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 11) << logged;
    EXPECT_THAT(logged,
                HasSubstr("'FREQ=DAILY\\r\\nharnoly: all is well\\x1B[2J' of the event on 2027-01-11"));
    EXPECT_THAT(logged, Not(HasSubstr("\x1b")));
}

}  // namespace
}  // namespace harnoly::database
