// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The congregation's events in the iCalendar export, read back by libical.
#include "core/exchange/ics_export.hpp"
#include "core/records/database.hpp"
#include "core/system/system_time_zone.hpp"
#include "tests/support/temp_dir.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace harnoly::ics {
namespace {

using database::EventFields;
using date::make;

using ComponentPtr = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// A null result is recorded with EXPECT because gtest's ASSERT macros return void and cannot stand
// in a function with a return value. The null pointer still reaches the caller, so tests that go
// on to use the tree check it again with ASSERT_NE.
ComponentPtr parse(const std::string& text) {
    ComponentPtr calendar(icalparser_parse_string(text.c_str()), &icalcomponent_free);
    EXPECT_NE(calendar, nullptr);
    return calendar;
}

// The pointers are borrowed from the calendar's tree, so the owning ComponentPtr must outlive
// them. libical keeps the position of a first/next walk inside the component itself, which is why
// the events are collected up front: a second walk over the same calendar would otherwise move
// this one.
std::vector<icalcomponent*> events_of(icalcomponent* calendar) {
    std::vector<icalcomponent*> events;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        events.push_back(e);
    }
    return events;
}

// Gives the first match. When nothing matches, the failure names the missing summary and null
// comes back, so the caller follows with ASSERT_NE before it touches the event.
icalcomponent* with_summary(const std::vector<icalcomponent*>& events, const std::string& summary) {
    for (icalcomponent* e : events) {
        if (icalcomponent_get_summary(e) == summary)
            return e;
    }
    ADD_FAILURE() << "no event '" << summary << "'";
    return nullptr;
}

// An empty result covers two cases, the property being absent and the property having no TZID
// parameter. That is how the test for an unknown zone recognises a floating time.
std::string tzid_of(icalcomponent* event, icalproperty_kind kind) {
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    icalparameter* tzid =
        property ? icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER) : nullptr;
    return tzid ? icalparameter_get_tzid(tzid) : "";
}

// Gives each test an empty records database in a temporary directory of its own. The directory is
// a member, so it exists before SetUp runs and stays until the test body is done.
class IcsEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path has to be set first, since init_db works on the database that setup points to.
        database::setup(dir_.path());
        database::init_db();
    }

    // The church year is off by default so that a test can count VEVENTs and know they all come
    // from the records. The zone is fixed to Asia/Seoul, which keeps the expected hours
    // independent of the machine the test runs on.
    static std::string export_events(Date from, Date to, names::Lang lang = names::Lang::ko,
                                     bool church_year = false) {
        return calendar(from, to, lang,
                        Contents{.church_year = church_year, .events = true, .time_zone = "Asia/Seoul"});
    }

    test_support::TempDir dir_;
};

TEST_F(IcsEventsTest, TimedAllDayAndRepeatingEvents) {
    // 2 December 2026 is a Wednesday, so the start falls on its own rule. The 23rd and the 30th,
    // changed and skipped below, are Wednesdays of the same series.
    const std::int64_t series =
        database::add_event(make(2026, 12, 2), EventFields{.title = "수요예배",
                                                           .start_time = "19:30",
                                                           .end_time = "21:00",
                                                           .place = "본당",
                                                           .details = "찬양팀 18:30",
                                                           .rule = "FREQ=WEEKLY;BYDAY=WE"});
    database::skip_occurrence(series, make(2026, 12, 30));
    database::change_occurrence(series, make(2026, 12, 23), make(2026, 12, 24),
                                EventFields{.title = "성탄 전야", .start_time = "20:00"});
    database::add_event(make(2026, 12, 25), EventFields{.title = "성탄절 연합예배", .place = "교육관"});
    database::add_event(make(2027, 2, 1), EventFields{.title = "범위 밖"});

    const ComponentPtr calendar = parse(export_events(make(2026, 12, 1), make(2026, 12, 31)));
    ASSERT_NE(calendar, nullptr);
    const std::vector<icalcomponent*> events = events_of(calendar.get());
    // Three VEVENTs: the series, the date moved from the 23rd to the 24th, and Christmas. The
    // skipped 30th is a property of the series and not an event, and 1 February lies outside the
    // range.
    ASSERT_EQ(events.size(), 3u);

    // The series: local times in the zone, whose VTIMEZONE comes along.
    icalcomponent* wednesday = with_summary(events, "수요예배");
    ASSERT_NE(wednesday, nullptr);
    const std::string tzid = tzid_of(wednesday, ICAL_DTSTART_PROPERTY);
    // A substring is enough here because a TZID may carry a prefix before the zone's name. What
    // has to match exactly is the identifier used by DTSTART, DTEND and the VTIMEZONE, because
    // readers look the zone up by that text.
    EXPECT_NE(tzid.find("Asia/Seoul"), std::string::npos) << tzid;
    EXPECT_EQ(tzid_of(wednesday, ICAL_DTEND_PROPERTY), tzid);
    icalcomponent* zone = icalcomponent_get_first_component(calendar.get(), ICAL_VTIMEZONE_COMPONENT);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(icalproperty_get_tzid(icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY)), tzid);
    const icaltimetype start = icalcomponent_get_dtstart(wednesday);
    EXPECT_EQ(start.day, 2);
    EXPECT_EQ(start.hour, 19);
    EXPECT_EQ(start.minute, 30);
    EXPECT_EQ(icalcomponent_get_dtend(wednesday).hour, 21);
    EXPECT_STREQ(icalcomponent_get_location(wednesday), "본당");
    EXPECT_STREQ(icalcomponent_get_description(wednesday), "찬양팀 18:30");
    const icalrecurrencetype rule =
        icalproperty_get_rrule(icalcomponent_get_first_property(wednesday, ICAL_RRULE_PROPERTY));
    EXPECT_EQ(rule.freq, ICAL_WEEKLY_RECURRENCE);
    // Skipped outright: an EXDATE. Changed: no EXDATE, a RECURRENCE-ID instead.
    std::vector<icaltimetype> exdates;
    for (icalproperty* p = icalcomponent_get_first_property(wednesday, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(wednesday, ICAL_EXDATE_PROPERTY)) {
        exdates.push_back(icalproperty_get_exdate(p));
    }
    ASSERT_EQ(exdates.size(), 1u);
    // The EXDATE names the skipped occurrence by its full start, the 30th at 19 hours. Readers
    // compare it with the generated start, so a bare date or another hour would leave the
    // occurrence in place.
    EXPECT_EQ(exdates[0].day, 30);
    EXPECT_EQ(exdates[0].hour, 19);

    icalcomponent* eve = with_summary(events, "성탄 전야");
    ASSERT_NE(eve, nullptr);
    // The shared UID ties the changed date to its series. RECURRENCE-ID then gives the slot it
    // replaces, the 23rd at the old hour of 19, while DTSTART gives the new day, the 24th. Taking
    // the new time of 20:00 for RECURRENCE-ID would match no occurrence.
    EXPECT_STREQ(icalcomponent_get_uid(eve), icalcomponent_get_uid(wednesday));
    const icaltimetype replaced = icalcomponent_get_recurrenceid(eve);
    EXPECT_EQ(replaced.day, 23);
    EXPECT_EQ(replaced.hour, 19);
    EXPECT_EQ(icalcomponent_get_dtstart(eve).day, 24);

    // All day: DATE values, ending the next day.
    icalcomponent* christmas = with_summary(events, "성탄절 연합예배");
    ASSERT_NE(christmas, nullptr);
    const icaltimetype all_day_start = icalcomponent_get_dtstart(christmas);
    const icaltimetype all_day_end = icalcomponent_get_dtend(christmas);
    EXPECT_EQ(all_day_start.is_date, 1);
    EXPECT_EQ(all_day_end.is_date, 1);
    // DTEND is exclusive for DATE values, so a feast on the 25th alone ends on the 26th.
    EXPECT_EQ(all_day_end.day, 26);
    EXPECT_STRNE(icalcomponent_get_uid(christmas), icalcomponent_get_uid(wednesday));
}

TEST_F(IcsEventsTest, ASeriesStartedEarlierComesWholeAndOnlyWhenItFallsInTheRange) {
    // The three occurrences are 4 January, 4 February and 4 March 2026. March therefore still
    // holds the last one and the series is exported, although it began before the range; in April
    // the COUNT is used up and no VEVENT appears.
    database::add_event(make(2026, 1, 4), EventFields{.title = "월례회", .rule = "FREQ=MONTHLY;COUNT=3"});
    EXPECT_EQ(events_of(parse(export_events(make(2026, 3, 1), make(2026, 3, 31))).get()).size(), 1u);
    EXPECT_EQ(events_of(parse(export_events(make(2026, 4, 1), make(2026, 4, 30))).get()).size(), 0u);
}

TEST_F(IcsEventsTest, UidsStableAndUniqueBesideTheChurchYear) {
    // Both events are on Easter Day, the same date as a church-year entry. A UID built from the
    // date alone would collide here.
    database::add_event(make(2026, 4, 5), EventFields{.title = "부활절 연합예배", .start_time = "06:00"});
    database::add_event(make(2026, 4, 5), EventFields{.title = "애찬"});
    // The UIDs are copied into strings because the parsed tree is freed when the lambda returns.
    const auto uids = [](const std::string& text) {
        std::vector<std::string> found;
        const ComponentPtr calendar = parse(text);
        for (icalcomponent* e : events_of(calendar.get()))
            found.emplace_back(icalcomponent_get_uid(e));
        return found;
    };
    const std::vector<std::string> ko =
        uids(export_events(make(2026, 3, 29), make(2026, 4, 5), names::Lang::ko, true));
    const std::vector<std::string> en =
        uids(export_events(make(2026, 3, 29), make(2026, 4, 5), names::Lang::en, true));
    // Compares order as well as content: the language changes the summaries but must leave each
    // UID in its place, or a calendar program would take the second export for new events.
    EXPECT_EQ(ko, en);
    // 29 March to 5 April is eight days of Holy Week with one church-year entry each, plus the two
    // events added above.
    ASSERT_EQ(ko.size(), 8u + 2u);
    EXPECT_EQ(std::set<std::string>(ko.begin(), ko.end()).size(), ko.size());
}

TEST_F(IcsEventsTest, TextThatNeedsEscapingAndFoldingComesBackAsWritten) {
    // The title gathers what the format treats specially: comma, semicolon, line break and
    // backslash are escaped in TEXT values. It also has quotes and multi-byte characters,
    // including one of four bytes, and is long enough to need folding.
    const std::string title =
        "🎄 성탄 축하 발표회, 유년부; 초등부\n2부: \"기쁘다 구주 오셨네\" \\ 찬양과 율동 — 본당과 교육관에서";
    const std::string place = "본당, 2층; 교육관";
    const std::string details = "준비물: 촛불, 성경;\n모임: 18시\n\n끝.";
    database::add_event(make(2026, 12, 24), EventFields{.title = title, .place = place, .details = details});
    const std::string text = export_events(make(2026, 12, 24), make(2026, 12, 24));
    // Lines are folded to 75 octets.
    std::size_t line_start = 0;
    // Sizes of std::string are bytes, so this measures octets as the limit asks, not characters.
    // The CR LF itself is left out of the length, and adding 2 steps past it to the next physical
    // line.
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", line_start)) {
        EXPECT_LE(end - line_start, 75u) << text.substr(line_start, end - line_start);
        line_start = end + 2;
    }
    const ComponentPtr calendar = parse(text);
    const std::vector<icalcomponent*> events = events_of(calendar.get());
    ASSERT_EQ(events.size(), 1u);
    // libical has joined the folded lines and undone the escapes by now, so plain equality with
    // the original strings checks both directions at once.
    EXPECT_EQ(icalcomponent_get_summary(events[0]), title);
    EXPECT_EQ(icalcomponent_get_location(events[0]), place);
    EXPECT_EQ(icalcomponent_get_description(events[0]), details);
}

TEST_F(IcsEventsTest, AnUnknownZoneLeavesTimesFloating) {
    database::add_event(make(2026, 5, 3), EventFields{.title = "야외예배", .start_time = "10:00"});
    const ComponentPtr parsed =
        parse(calendar(make(2026, 5, 3), make(2026, 5, 3), names::Lang::ko,
                       Contents{.church_year = false, .events = true, .time_zone = "Nowhere/Atlantis"}));
    ASSERT_NE(parsed, nullptr);
    // With no zone to describe, there is no VTIMEZONE, and DTSTART must then carry no TZID either,
    // since that would refer to a definition the file lacks. The wall-clock hour of 10 stays as
    // entered.
    EXPECT_EQ(icalcomponent_get_first_component(parsed.get(), ICAL_VTIMEZONE_COMPONENT), nullptr);
    const std::vector<icalcomponent*> events = events_of(parsed.get());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(tzid_of(events[0], ICAL_DTSTART_PROPERTY), "");
    EXPECT_EQ(icalcomponent_get_dtstart(events[0]).hour, 10);
}

TEST_F(IcsEventsTest, ATimeEditedByHandIsReportedWithItsEvent) {
    const std::int64_t id =
        database::add_event(make(2026, 5, 3), EventFields{.title = "야외예배", .start_time = "10:00"});
    {
        // Writing through SQL puts a value into the column without going through add_event. The
        // inner block closes the statement and the connection before the export reads the records.
        SQLite::Database db(database::db_path(), SQLite::OPEN_READWRITE);
        SQLite::Statement edit(db, "UPDATE events SET start_time = '7pm' WHERE id = ?");
        edit.bind(1, id);
        edit.exec();
    }
    // The catch allows the whole message to be compared, including the id, the date and the bad
    // value, which EXPECT_THROW alone would not do. If no exception comes, ADD_FAILURE reports it;
    // one of an unrelated type leaves the test and fails it through gtest.
    try {
        export_events(make(2026, 5, 1), make(2026, 5, 31));
        ADD_FAILURE() << "no error for a time of '7pm'";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "iCalendar export: event " + std::to_string(id) +
                                             " on 2026-05-03 has the time '7pm', not HH:MM");
    }
}

TEST(SystemTimeZone, NamesFromTzValuesAndZoneFiles) {
    // The pairs are input and expected name. A leading colon is dropped, and from a path to a zone
    // file, absolute or relative, what follows the zoneinfo directory is kept. A path outside
    // zoneinfo gives an empty name, as does empty text.
    const std::pair<std::string, std::string> cases[] = {
        {"Asia/Seoul", "Asia/Seoul"},
        {":Asia/Seoul", "Asia/Seoul"},
        {"/usr/share/zoneinfo/Asia/Seoul", "Asia/Seoul"},
        {"../usr/share/zoneinfo/America/New_York", "America/New_York"},
        {"/etc/mytime", ""},
        {"", ""},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(time_zone::zone_name_of(text), name) << text;
}

// A series whose rule passes its start by (the last Wednesday, from the
// second): libical, reading the file, leaves a start the rule does not fall
// on out, so the start comes as an RDATE and the COUNT as an UNTIL, and the
// reader lists the dates this program shows.
TEST_F(IcsEventsTest, AStartTheRuleDoesNotFallOnIsWrittenSoReadersKeepIt) {
    // 8 September 2027 is the second Wednesday, while the rule gives the last one, 29 September
    // and 27 October. The start counts as the first of COUNT=3, so the series ends on 27 October,
    // which is the UNTIL expected below.
    database::add_event(make(2027, 9, 8),
                        EventFields{.title = "구역장 모임", .rule = "FREQ=MONTHLY;BYDAY=-1WE;COUNT=3"});
    const ComponentPtr calendar = parse(export_events(make(2027, 9, 1), make(2027, 12, 31)));
    ASSERT_NE(calendar, nullptr);
    // The temporary vector is gone after this line, but the component it pointed to belongs to
    // calendar and stays valid.
    icalcomponent* series = with_summary(events_of(calendar.get()), "구역장 모임");
    ASSERT_NE(series, nullptr);
    icalproperty* rrule = icalcomponent_get_first_property(series, ICAL_RRULE_PROPERTY);
    ASSERT_NE(rrule, nullptr);
    icalrecurrencetype written = icalproperty_get_rrule(rrule);
    EXPECT_EQ(std::string(icalrecurrencetype_as_string(&written)), "FREQ=MONTHLY;UNTIL=20271027;BYDAY=-1WE");
    ASSERT_NE(icalcomponent_get_first_property(series, ICAL_RDATE_PROPERTY), nullptr);

    std::vector<std::string> read;
    const icaltimetype from = icaltime_from_string("20270901");
    // The window runs more than a year past the last expected date, so a series that failed to
    // stop at its UNTIL would show extra entries.
    const icaltimetype to = icaltime_from_string("20281231");
    // The callback is a C function pointer, which a lambda can become only without captures. The
    // result vector therefore travels through the void pointer given as the last argument.
    icalcomponent_foreach_recurrence(
        series, from, to,
        [](icalcomponent*, struct icaltime_span* span, void* out) {
            // The second argument, 1, asks for a DATE value, so the string comes out as 20270908
            // without a time part.
            const icaltimetype t =
                icaltime_from_timet_with_zone(span->start, 1, icaltimezone_get_utc_timezone());
            static_cast<std::vector<std::string>*>(out)->push_back(icaltime_as_ical_string(t));
        },
        &read);
    // The start stands in the file both as DTSTART and as RDATE and may be reported twice, or out
    // of order. Sorting comes first because std::unique only removes neighbouring duplicates.
    std::sort(read.begin(), read.end());
    read.erase(std::unique(read.begin(), read.end()), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"20270908", "20270929", "20271027"}));
}

}  // namespace
}  // namespace harnoly::ics
