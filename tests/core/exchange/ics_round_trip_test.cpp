// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The events' calendar file as other readers take it (libical, Python's
// icalendar), and back into an empty records file unchanged.
#include "core/exchange/ics_export.hpp"
#include "core/exchange/ics_import.hpp"
#include "core/records/database.hpp"
#include "core/records/recurrence.hpp"
#include "core/records/uuid.hpp"
#include "tests/support/records_test.hpp"
#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace harnoly::ics {
namespace {

using database::EventFields;
using date::make;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Export and import use the same zone, so wall-clock times must come back unchanged.
constexpr const char* kZone = "Asia/Seoul";

// The default range spans two years and covers everything add_winter creates, so the tests can
// compare whole files.
std::string export_events(Date from = make(2026, 1, 1), Date to = make(2027, 12, 31)) {
    return calendar(from, to, names::Lang::ko,
                    Contents{.church_year = false, .events = true, .time_zone = kZone});
}

// The lines that differ between two exports of the same events: DTSTAMP.
std::string without_stamps(const std::string& text) {
    // getline splits at LF and leaves the CR on the line, so putting the LF back restores the text
    // as it was. Apart from the dropped DTSTAMP lines, the comparison stays byte for byte.
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("DTSTAMP:"))
            kept += line + "\n";
    }
    return kept;
}

// The events of a congregation's winter: a weekly series with one date
// skipped and one moved, an all-day feast, a retreat of three days, a
// timed event over two nights, and text with CR LF.
std::int64_t add_winter() {
    recurrence::RuleChoice choice;
    choice.frequency = recurrence::Frequency::weekly;
    choice.until = make(2027, 6, 30);
    // The order of the insertions matters: the khal and Python tests find the Christmas event as
    // this id plus 2, the moved date having taken the id in between. A new event belongs after
    // those.
    const std::int64_t wednesday = database::add_event(
        make(2026, 12, 2), EventFields{.title = "수요예배",
                                       .color = "#2E7D32",
                                       .start_time = "19:30",
                                       .end_time = "21:00",
                                       .place = "본당",
                                       .details = "찬양팀 18:30\r\n기도회",
                                       .rule = recurrence::build_rule(choice, make(2026, 12, 2), true)});
    // 16 and 23 December are both Wednesdays of the series; one is dropped, the other moves to the
    // evening of the 24th with a new time.
    database::skip_occurrence(wednesday, make(2026, 12, 16));
    database::change_occurrence(
        wednesday, make(2026, 12, 23), make(2026, 12, 24),
        EventFields{.title = "성탄 전야 예배", .start_time = "20:00", .end_time = "21:30"});
    database::add_event(make(2026, 12, 25), EventFields{.title = "성탄절 연합예배"});
    // The records' end date is the last day covered, 7 January. The file's DTEND is exclusive and
    // therefore says 8 January.
    database::add_event(make(2027, 1, 5), EventFields{.title = "청년부 수련회", .end_date = "2027-01-07"});
    // The end time is earlier than the start time, which works because the event ends on a later
    // date: from 1 February at 14:00 to 3 February at 12:00.
    database::add_event(
        make(2027, 2, 1),
        EventFields{
            .title = "교사 세미나", .start_time = "14:00", .end_time = "12:00", .end_date = "2027-02-03"});
    return wednesday;
}

// Two directories allow an export from one set of records and an import into another. Tests that
// do not import use the second one as a place for the files they hand to other programs.
class IcsRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        database::setup(first_.path());
        database::init_db();
    }
    // Redirects the database functions to another directory. Ids and lookups from then on refer to
    // the new records, so whatever is needed from the old ones has to be read before this call.
    static void use_records(const test_support::TempDir& dir) {
        database::setup(dir.path());
        database::init_db();
    }
    test_support::TempDir first_, second_;
};

TEST_F(IcsRoundTripTest, ExportImportExportGivesTheSameFile) {
    const std::int64_t wednesday = add_winter();
    // Read before the switch: the UID survives the import, whereas the id is local to the first
    // records.
    const std::string uid = database::get_event(wednesday)->uid;
    const std::string first = export_events();

    use_records(second_);
    const ImportSummary summary = import_events(parse_calendar(first, kZone), false);
    // The weekly series, its moved date, Christmas, the retreat and the seminar make five. The
    // skipped date belongs to the series as an EXDATE and is not counted.
    EXPECT_EQ(summary.added, 5u) << ::testing::PrintToString(summary.skipped);
    EXPECT_THAT(summary.skipped, ::testing::IsEmpty());
    const std::string second = export_events();
    EXPECT_EQ(without_stamps(second), without_stamps(first));

    // The same UIDs, the CR LF kept, the events on every day they cover.
    const std::optional<database::EventRecord> series = database::find_event_by_uid(uid);
    ASSERT_TRUE(series);
    EXPECT_EQ(series->details, "찬양팀 18:30\r\n기도회");
    EXPECT_EQ(series->color, "#2E7D32");
    // An event of several days is listed once for each day. 6 January 2027 is a Wednesday, so the
    // service appears there, after the all-day retreat, which gives four titles for three days.
    EXPECT_THAT(test_support::titles_of(database::get_events_between(make(2027, 1, 5), make(2027, 1, 7))),
                ElementsAre("청년부 수련회", "청년부 수련회", "수요예배", "청년부 수련회"));

    // A second import changes nothing.
    const ImportSummary again = import_events(parse_calendar(first, kZone), false);
    // Importing the same file again must find the five events by UID and see no difference, so
    // neither duplicates nor needless updates arise.
    EXPECT_EQ(again.added, 0u);
    EXPECT_EQ(again.updated, 0u);
    EXPECT_EQ(again.unchanged, 5u);
    EXPECT_EQ(without_stamps(export_events()), without_stamps(first));
}

TEST_F(IcsRoundTripTest, ThePublicMarkGoesOutAndComesBackWithEachEvent) {
    // The series covers the four Sundays from 7 to 28 March. The 14th is changed and set to not
    // public, and the visit on the 9th is left unmarked, so public and private events are mixed
    // within one series and beside it.
    const std::int64_t series = database::add_event(
        make(2027, 3, 7), EventFields{.title = "주일예배", .rule = "FREQ=WEEKLY;COUNT=4", .is_public = true});
    database::change_occurrence(series, make(2027, 3, 14), make(2027, 3, 14),
                                EventFields{.title = "연합예배", .is_public = false});
    database::add_event(make(2027, 3, 9), EventFields{.title = "심방"});
    const std::string uid = database::get_event(series)->uid;
    const std::string first = export_events();
    std::size_t marks = 0;
    // One mark is expected in the whole file, on the series. The moved date has a VEVENT of its
    // own and must not take over the mark of its series.
    for (std::size_t at = first.find("X-HARNOLY-PUBLIC:TRUE"); at != std::string::npos;
         at = first.find("X-HARNOLY-PUBLIC:TRUE", at + 1))
        ++marks;
    EXPECT_EQ(marks, 1u) << first;

    use_records(second_);
    EXPECT_EQ(import_events(parse_calendar(first, kZone), false).added, 3u);
    EXPECT_TRUE(database::find_event_by_uid(uid)->is_public);
    for (const database::EventRecord& event :
         database::get_events_between(make(2027, 3, 1), make(2027, 3, 31)))
        EXPECT_EQ(event.is_public, event.title == "주일예배") << event.date_key << " " << event.title;
    EXPECT_EQ(without_stamps(export_events()), without_stamps(first));
}

// One variant of the mark line and what the record must say after importing it.
struct MarkCase {
    const char* line;  // the event's mark line, if any
    bool marked;
};

TEST_F(IcsRoundTripTest, OnlyAnExplicitTrueMarksAnImportedEventPublic) {
    // Case does not matter, but the value has to be the whole word: "TRUEST" is refused, and so is
    // "yes". The empty line stands for an event without any mark.
    const MarkCase cases[] = {
        {"X-HARNOLY-PUBLIC:TRUE\r\n", true},    {"X-HARNOLY-PUBLIC:true\r\n", true},
        {"X-HARNOLY-PUBLIC:FALSE\r\n", false},  {"X-HARNOLY-PUBLIC:yes\r\n", false},
        {"X-HARNOLY-PUBLIC:TRUEST\r\n", false}, {"", false},
    };
    const std::string uid = "mark-test@example.org";
    // The record starts out public, so the cases expecting false show that an import takes the
    // mark away and does not merely fail to set it. The same record serves all cases through its
    // UID.
    database::add_event(make(2027, 3, 7), EventFields{.title = "예배", .uid = uid, .is_public = true});
    for (const MarkCase& c : cases) {
        // Adds the mark line to failure messages, since the cases share the same assertions.
        SCOPED_TRACE(c.line);
        const std::string file = std::string(
                                     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n"
                                     "BEGIN:VEVENT\r\nUID:") +
                                 uid + "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270307\r\n" +
                                 "SUMMARY:예배\r\n" + c.line + "END:VEVENT\r\nEND:VCALENDAR\r\n";
        const ImportSummary summary = import_events(parse_calendar(file, kZone), false);
        EXPECT_THAT(summary.skipped, ::testing::IsEmpty());
        EXPECT_EQ(database::find_event_by_uid(uid)->is_public, c.marked);
    }
}

TEST_F(IcsRoundTripTest, TimesCarryTheOlsonZoneAndEveryPartTakesDtstartsForm) {
    const std::int64_t wednesday = add_winter();
    const std::string uid = database::get_event(wednesday)->uid;
    EXPECT_TRUE(database::is_uuid(uid)) << uid;
    const std::string text = export_events();
    EXPECT_THAT(text, Not(HasSubstr("freeassociation")));
    EXPECT_THAT(text, Not(HasSubstr("-1\r\n")));
    // Most of the strings include the CR LF, so the value must end there and nothing may trail it.
    // RRULE is left open for parts after UNTIL. The moved date shows both clocks: RECURRENCE-ID
    // keeps 19:30 on the 23rd, DTSTART has 20:00 on the 24th. In DESCRIPTION the line break is
    // written as an escaped \n, and the parameter records that it was CR LF, which the escape
    // alone cannot say. Each line has to fit in 75 octets, or folding would split it.
    for (const std::string line : {
             "TZID:Asia/Seoul\r\n",
             "DTSTART;TZID=Asia/Seoul:20261202T193000\r\n",
             "DTEND;TZID=Asia/Seoul:20261202T210000\r\n",
             "RRULE:FREQ=WEEKLY;UNTIL=20270630T145959Z",  // 23:59:59 in Seoul
             "EXDATE;TZID=Asia/Seoul:20261216T193000\r\n",
             "RECURRENCE-ID;TZID=Asia/Seoul:20261223T193000\r\n",
             "DTSTART;TZID=Asia/Seoul:20261224T200000\r\n",
             "DTSTART;VALUE=DATE:20261225\r\nDTEND;VALUE=DATE:20261226\r\n",
             "DTSTART;VALUE=DATE:20270105\r\nDTEND;VALUE=DATE:20270108\r\n",
             "DTEND;TZID=Asia/Seoul:20270203T120000\r\n",
             "DESCRIPTION;X-HARNOLY-BREAKS=CRLF:찬양팀 18:30\\n기도회\r\n",
         }) {
        EXPECT_THAT(text, HasSubstr(line));
    }
    // The moved date and its series share one UID.
    std::size_t uses = 0;
    for (std::size_t at = text.find("UID:" + uid); at != std::string::npos;
         at = text.find("UID:" + uid, at + 1))
        ++uses;
    // One use by the series and one by its moved date; the other events have UIDs of their own.
    EXPECT_EQ(uses, 2u);
}

TEST_F(IcsRoundTripTest, LibicalReadsTheWallClockInTheZone) {
    add_winter();
    using ComponentPtr = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;
    const ComponentPtr parsed(icalparser_parse_string(export_events().c_str()), &icalcomponent_free);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(icalcomponent_count_errors(parsed.get()), 0);
    icalcomponent* zone_component = icalcomponent_get_first_component(parsed.get(), ICAL_VTIMEZONE_COMPONENT);
    ASSERT_NE(zone_component, nullptr);
    icaltimezone* zone = icaltimezone_new();
    // The zone takes ownership of the component it is given. It gets a clone because the original
    // still belongs to the parsed calendar, which would otherwise free it a second time.
    ASSERT_TRUE(icaltimezone_set_component(zone, icalcomponent_new_clone(zone_component)));
    for (icalcomponent* e = icalcomponent_get_first_component(parsed.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(parsed.get(), ICAL_VEVENT_COMPONENT)) {
        if (std::string(icalcomponent_get_summary(e)) != "수요예배")
            continue;
        icaltimetype start = icalcomponent_get_dtstart(e);
        // Attaches the zone without moving the clock, so 19:30 is now 19:30 in Seoul. The
        // conversion after it needs this, because it shifts the hours by the zone found on the
        // value.
        start = icaltime_set_timezone(&start, zone);
        const icaltimetype utc = icaltime_convert_to_zone(start, icaltimezone_get_utc_timezone());
        EXPECT_EQ(utc.hour, 10);  // 19:30 at +09:00
        EXPECT_EQ(utc.minute, 30);
        EXPECT_EQ(start.second, 0);
    }
    // The second argument has the struct itself freed as well as its contents.
    icaltimezone_free(zone, 1);
}

// What a shell command prints, its empty lines left out.
std::string output_of(const std::string& command) {
    // Error output is merged into the result, so a complaint from the program appears in the
    // failed comparison. pclose as the deleter also waits for the command to end.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen((command + " 2>&1").c_str(), "r"), &pclose);
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) {
        // fgets keeps the line break, so an empty line arrives as a buffer that begins with one.
        // khal prints such lines where its day headings are set to nothing.
        if (buffer[0] != '\n')
            output += buffer;
    }
    return output;
}

// December as the congregation sees it: the 16th skipped, the 23rd moved to the 24th.
std::string december(const std::string& series_uid, const std::string& feast_uid) {
    // The moved date carries the UID of the series, the feast its own and no time. The 16th and
    // the 23rd have no line at all, so a reader that ignored the EXDATE or the RECURRENCE-ID would
    // produce extra ones.
    return "2026-12-02 19:30 수요예배 " + series_uid + "\n" + "2026-12-09 19:30 수요예배 " + series_uid +
           "\n" + "2026-12-24 20:00 성탄 전야 예배 " + series_uid + "\n" + "2026-12-25 성탄절 연합예배 " +
           feast_uid + "\n" + "2026-12-30 19:30 수요예배 " + series_uid + "\n";
}

// khal from Debian imports the file into a calendar of its own and lists December.
TEST_F(IcsRoundTripTest, KhalImportsTheFileAndListsDecemberOnTheWallClock) {
    const std::int64_t wednesday = add_winter();
    // The records stay in the first directory; the second holds the exported file, the
    // configuration, khal's calendar and its database.
    const std::filesystem::path file = second_.write("winter.ics", export_events());
    const std::filesystem::path calendar = second_.path() / "church";
    std::filesystem::create_directories(calendar);
    // The configuration is complete in itself, so the settings of whoever runs the test have no
    // influence. The zone and the formats are fixed to produce the text that december builds, and
    // the database path keeps khal's cache inside the temporary directory.
    const std::filesystem::path config = second_.write(
        "khal.conf", "[calendars]\n[[church]]\npath = " + calendar.string() +
                         "\n[locale]\nlocal_timezone = Asia/Seoul\ndefault_timezone = Asia/Seoul\n"
                         "timeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                         "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                         "[default]\ndefault_calendar = church\n[sqlite]\npath = " +
                         (second_.path() / "khal.db").string() + "\n");
    const std::string khal = "khal -c " + config.string();
    // No output is expected from the import, so any warning or error printed by khal fails the
    // test with its text.
    EXPECT_EQ(output_of(khal + " import --batch -a church " + file.string()), "");
    EXPECT_EQ(
        output_of(khal + " list 2026-12-01 2026-12-31 --day-format '' --format '{start} {title} {uid}'"),
        december(database::get_event(wednesday)->uid, database::get_event(wednesday + 2)->uid));
}

// Python's icalendar with recurring_ical_events, from Debian, expands the
// series as another calendar would.
TEST_F(IcsRoundTripTest, PythonIcalendarSeesDecemberAsTheCongregationDoes) {
    const std::int64_t wednesday = add_winter();
    const std::filesystem::path file = second_.write("winter.ics", export_events());
    // The script sorts by the text of the start because Python refuses to compare a date with a
    // datetime, and the list has both. A datetime is also a date, so the script tests for datetime
    // to find the timed events; these are converted to Seoul's clock, and the all-day feast prints
    // as a plain date.
    const std::filesystem::path script = second_.write("read.py", R"(
import datetime, sys, icalendar, recurring_ical_events
from zoneinfo import ZoneInfo
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
seoul = ZoneInfo('Asia/Seoul')
for e in sorted(recurring_ical_events.of(calendar).between(datetime.date(2026, 12, 1), datetime.date(2027, 1, 1)),
                key=lambda e: str(e['DTSTART'].dt)):
    start = e['DTSTART'].dt
    if isinstance(start, datetime.datetime):
        start = start.astimezone(seoul).strftime('%Y-%m-%d %H:%M')
    print(start, e['SUMMARY'], e['UID'])
)");
    // Expects the same text as the khal test, so two independent readers have to agree on
    // December.
    EXPECT_EQ(output_of("/usr/bin/python3 " + script.string() + " " + file.string()),
              december(database::get_event(wednesday)->uid, database::get_event(wednesday + 2)->uid));
}

}  // namespace
}  // namespace harnoly::ics
