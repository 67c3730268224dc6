// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Alerts through calendar files: export, import and export again the same;
// the VALARMs other calendars write (khal, Python's icalendar, hand-made
// ones of each kind) read as the minutes they mean, and the rest counted.
#include "core/exchange/ics_export.hpp"
#include "core/exchange/ics_import.hpp"
#include "core/records/database.hpp"
#include "core/records/event_alerts.hpp"
#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace harnoly::ics {
namespace {

using database::EventFields;
using date::make;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Used for writing as well as reading. Seoul is nine hours ahead of UTC with no summer time in
// 2027, which the expected minutes below rely on.
constexpr const char* kZone = "Asia/Seoul";

// Writes only events of 2027, without the church year, so the output depends on nothing but the
// records in use. Events added by the tests must fall in that year to appear.
std::string export_events() {
    return calendar(make(2027, 1, 1), make(2027, 12, 31), names::Lang::ko,
                    Contents{.church_year = false, .events = true, .time_zone = kZone});
}

// DTSTAMP holds the time of writing, so two exports of the same events can differ there. getline
// cuts at the line feed and leaves the carriage return in place, so line endings still count in
// the comparison.
std::string without_stamps(const std::string& text) {
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("DTSTAMP:"))
            kept += line + "\n";
    }
    return kept;
}

// Runs the command through the shell with its error output merged in, so a message from the tool
// shows up in the failed comparison. Lines longer than the buffer arrive in pieces and are joined
// again. If the pipe can't be opened the result is empty, and pclose is not called on a null
// pointer.
std::string output_of(const std::string& command) {
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen((command + " 2>&1").c_str(), "r"), &pclose);
    std::string output;
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()))
        output += buffer;
    return output;
}

// -99999 stands for a day without events, which keeps it apart from an event whose alert list is
// empty. Only the first event is looked at, so a day under test should hold just one.
std::vector<int> alerts_on(Date d) {
    const std::vector<database::EventRecord> events = database::get_events(d);
    return events.empty() ? std::vector<int>{-99999} : events.front().alerts;
}

class IcsAlarmsTest : public ::testing::Test {
protected:
    void SetUp() override { use_records(first_); }
    // The database functions take no handle, so this switches the records for all later calls.
    // setup names the folder and must come before init_db.
    static void use_records(const test_support::TempDir& dir) {
        database::setup(dir.path());
        database::init_db();
    }
    // A single event with two alerts, a weekly series whose moved date has
    // its own, an all-day feast announced at 09:00 on its day.
    static void add_alerted() {
        // Alerts count minutes before the start: 1440 is one day, 0 is the start itself, and a
        // negative number lies after it.
        database::add_event(
            make(2027, 1, 10),
            {.title = "당회", .start_time = "10:00", .end_time = "11:00", .alerts = {10, 1440}});
        // Four Wednesdays, 6, 13, 20 and 27 January. The change below moves the second to Thursday
        // the 14th, with its own alert at the start in place of the 30 minutes of the series.
        const std::int64_t series = database::add_event(
            make(2027, 1, 6),
            {.title = "수요예배", .start_time = "19:30", .rule = "FREQ=WEEKLY;COUNT=4", .alerts = {30}});
        database::change_occurrence(series, make(2027, 1, 13), make(2027, 1, 14),
                                    {.title = "수요예배 (목)", .start_time = "19:30", .alerts = {0}});
        database::add_event(make(2027, 1, 17), {.title = "성찬주일", .alerts = {-540}});
    }
    test_support::TempDir first_, second_;
};

TEST_F(IcsAlarmsTest, ExportImportExportKeepsEveryAlert) {
    add_alerted();
    const std::string first = export_events();
    // The sign turns round in the file: 10 minutes before is -PT10M, while -540 becomes PT9H, nine
    // hours after the midnight at which an all-day event begins.
    for (const char* line :
         {"BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-P1D\r\nDESCRIPTION:Reminder\r\nEND:VALARM",
          "TRIGGER:-PT10M\r\n", "TRIGGER:-PT30M\r\n", "TRIGGER:PT0S\r\n", "TRIGGER:PT9H\r\n"})
        EXPECT_THAT(first, HasSubstr(line));

    use_records(second_);
    const ImportSummary summary = import_events(parse_calendar(first, kZone), false);
    // The moved date counts as an event of its own beside the series, the single event and the
    // all-day one, which makes four.
    EXPECT_EQ(summary.added, 4u) << ::testing::PrintToString(summary.skipped);
    EXPECT_THAT(summary.not_kept, IsEmpty());
    // Entered as {10, 1440}, the alerts come back with the earliest first.
    EXPECT_EQ(alerts_on(make(2027, 1, 10)), (std::vector<int>{1440, 10}));
    // The 20th is a later date of the series that was not changed, so it must still carry the
    // alert of the series.
    EXPECT_EQ(alerts_on(make(2027, 1, 20)), (std::vector<int>{30}));
    EXPECT_EQ(alerts_on(make(2027, 1, 14)), (std::vector<int>{0}));
    EXPECT_EQ(alerts_on(make(2027, 1, 17)), (std::vector<int>{-540}));
    EXPECT_EQ(without_stamps(export_events()), without_stamps(first));
    // Importing the same file again must recognise all four events and not add them a second time.
    EXPECT_EQ(import_events(parse_calendar(first, kZone), false).unchanged, 4u);
}

TEST_F(IcsAlarmsTest, AnAlarmRemovedElsewhereIsRemovedHere) {
    database::add_event(make(2027, 1, 10),
                        {.title = "당회", .start_time = "10:00", .uid = "u1", .alerts = {10}});
    std::string text = export_events();
    const std::size_t from = text.find("BEGIN:VALARM");
    // 12 is the length of "END:VALARM" with its line ending, so the whole block goes and the lines
    // around it stay intact.
    text.erase(from, text.find("END:VALARM\r\n") + 12 - from);
    // The event is matched with the one already recorded, and the missing alarm counts as a
    // change: the stored alert is cleared, not kept.
    EXPECT_EQ(import_events(parse_calendar(text, kZone), false).updated, 1u);
    EXPECT_THAT(alerts_on(make(2027, 1, 10)), IsEmpty());
}

// alerts holds the minutes that should be read, and not_kept counts the alarms left out, keyed by
// the reason.
struct AlarmCase {
    const char* what;
    std::string event;   // DTSTART and DTEND lines
    std::string alarms;  // VALARM blocks
    std::vector<int> alerts;
    std::map<std::string, std::size_t> not_kept;
};

// Each line passed in must bring its own line ending, because END:VALARM follows directly.
std::string valarm(const std::string& lines) { return "BEGIN:VALARM\r\n" + lines + "END:VALARM\r\n"; }

TEST_F(IcsAlarmsTest, AlarmsOfOtherCalendarsAreReadAsTheyMeanIt) {
    // From 10:00 to 12:00 in Seoul, so 30 minutes before the end is 11:30, 90 minutes after the
    // start, or -90. The start is 01:00 in UTC, so a trigger at 00:30Z gives 30.
    const std::string timed =
        "DTSTART;TZID=Asia/Seoul:20270110T100000\r\nDTEND;TZID=Asia/Seoul:20270110T120000\r\n";
    // Without a DTEND the event lasts one day. An hour before its end is 1440 - 60 = 1380 minutes
    // after it begins, or -1380, and 15 hours before it begins is 09:00 the day before, or 900.
    const std::string all_day = "DTSTART;VALUE=DATE:20270110\r\n";
    std::string nine;
    for (int i = 1; i <= 9; ++i)
        nine += valarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT" + std::to_string(i) + "M\r\n");
    // Two alarms at the same minute become one, and the second is not counted as lost. With nine
    // alarms, the 9-minute one, last in the file, is left out and counted.
    const AlarmCase cases[] = {
        {"display", timed, valarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15M\r\n"), {15}, {}},
        {"audio as display", timed, valarm("ACTION:AUDIO\r\nTRIGGER:-PT5M\r\n"), {5}, {}},
        {"the same minute twice",
         timed,
         valarm("ACTION:AUDIO\r\nTRIGGER:-PT5M\r\n") +
             valarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT5M\r\n"),
         {5},
         {}},
        {"e-mail",
         timed,
         valarm("ACTION:EMAIL\r\nDESCRIPTION:x\r\nSUMMARY:x\r\nATTENDEE:mailto:a@b.c\r\nTRIGGER:-PT1H\r\n"),
         {},
         {{"VALARM (EMAIL)", 1}}},
        {"an action of its own",
         timed,
         valarm("ACTION:X-BUZZ\r\nTRIGGER:-PT1H\r\n"),
         {},
         {{"VALARM (other ACTION)", 1}}},
        {"no trigger",
         timed,
         valarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\n"),
         {},
         {{"VALARM (no TRIGGER)", 1}}},
        {"30 minutes before the end of two hours",
         timed,
         valarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER;RELATED=END:-PT30M\r\n"),
         {-90},
         {}},
        {"at a moment in UTC",
         timed,
         valarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER;VALUE=DATE-TIME:20270110T003000Z\r\n"),
         {30},
         {}},
        {"90 seconds before: two minutes",
         timed,
         valarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT90S\r\n"),
         {2},
         {}},
        {"five weeks before",
         timed,
         valarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-P5W\r\n"),
         {},
         {{"VALARM (trigger out of range)", 1}}},
        {"two days after",
         timed,
         valarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:P2D\r\n"),
         {},
         {{"VALARM (trigger out of range)", 1}}},
        {"the day before at nine",
         all_day,
         valarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15H\r\n"),
         {900},
         {}},
        {"an all-day event's end",
         all_day,
         valarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER;RELATED=END:-PT1H\r\n"),
         {-1380},
         {}},
        {"nine of them", timed, nine, {8, 7, 6, 5, 4, 3, 2, 1}, {{"VALARM (beyond 8)", 1}}},
    };
    for (const AlarmCase& c : cases) {
        const std::string text =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:a\r\nSUMMARY:x\r\n" +
            c.event + c.alarms + "END:VEVENT\r\nEND:VCALENDAR\r\n";
        const ParsedCalendar parsed = parse_calendar(text, kZone);
        // An alarm that can't be kept must not cost the event itself, so one event is expected in
        // each case. The check is fatal because the next line reads the first element.
        ASSERT_EQ(parsed.events.size(), 1u) << c.what;
        EXPECT_EQ(parsed.events[0].fields.alerts, c.alerts) << c.what;
        EXPECT_EQ(parsed.not_kept, c.not_kept) << c.what;
    }
}

// khal writes its alarms into its own calendar folder; that file imports.
TEST_F(IcsAlarmsTest, KhalsAlarmsAreImported) {
    // The second folder serves khal only as a place for its files; the import goes into the
    // records in the first.
    const std::filesystem::path calendar = second_.path() / "church";
    std::filesystem::create_directories(calendar);
    // A configuration of its own keeps khal's calendar and its database inside the temporary
    // folder, and the fixed zone makes 10:00 mean Seoul time on whatever machine runs the test.
    const std::filesystem::path config = second_.write(
        "khal.conf", "[calendars]\n[[church]]\npath = " + calendar.string() +
                         "\n[locale]\nlocal_timezone = Asia/Seoul\ndefault_timezone = Asia/Seoul\n"
                         "timeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                         "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                         "[default]\ndefault_calendar = church\n[sqlite]\npath = " +
                         (second_.path() / "khal.db").string() + "\n");
    EXPECT_EQ(output_of("khal -c " + config.string() +
                        " new -a church --alarms 15m,1d 2027-01-10 10:00 11:00 당회"),
              "");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(calendar))
        files.push_back(entry.path());
    // khal picks the file name itself, so the folder is listed, and exactly one file must be there
    // before files[0] is used.
    ASSERT_EQ(files.size(), 1u);
    const ImportSummary summary = import_file(files[0], kZone, false);
    EXPECT_EQ(summary.added, 1u);
    EXPECT_EQ(alerts_on(make(2027, 1, 10)), (std::vector<int>{1440, 15}));
}

// Python's icalendar reads the exported alarms and writes its own, relative
// and absolute, which import as minutes before the start.
TEST_F(IcsAlarmsTest, PythonIcalendarReadsAndWritesAlarms) {
    add_alerted();
    const std::filesystem::path exported = second_.write("out.ics", export_events());
    // The first argument is the exported file, whose triggers are printed; the second is where the
    // script writes a calendar with one trigger as a duration and one as a moment in UTC.
    const std::filesystem::path script = second_.write("alarms.py", R"(
import datetime, sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
for event in calendar.walk('VEVENT'):
    triggers = sorted(str(a['TRIGGER'].dt) for a in event.walk('VALARM'))
    print(event['SUMMARY'], ' '.join(triggers))
made = icalendar.Calendar()
made.add('prodid', '-//python//EN'); made.add('version', '2.0')
event = icalendar.Event()
event.add('uid', 'py-1'); event.add('summary', '구역예배')
event.add('dtstart', datetime.datetime(2027, 2, 3, 11, 0, tzinfo=datetime.timezone.utc))
for trigger in (datetime.timedelta(minutes=-45), datetime.datetime(2027, 2, 3, 9, 0, tzinfo=datetime.timezone.utc)):
    alarm = icalendar.Alarm(); alarm.add('action', 'DISPLAY'); alarm.add('description', 'x')
    alarm.add('trigger', trigger); event.add_component(alarm)
made.add_component(event)
open(sys.argv[2], 'wb').write(made.to_ical())
)");
    const std::filesystem::path made = second_.path() / "made.ics";
    // Python writes a negative duration as whole days back plus a positive rest, so 10 minutes
    // before is "-1 day, 23:50:00". The triggers are sorted as text, which puts the full day
    // first.
    EXPECT_EQ(
        output_of("/usr/bin/python3 " + script.string() + " " + exported.string() + " " + made.string()),
        "당회 -1 day, 0:00:00 -1 day, 23:50:00\n성찬주일 9:00:00\n수요예배 -1 day, 23:30:00\n"
        "수요예배 (목) 0:00:00\n");
    // Fresh records, so that the event made by Python is the only one there.
    use_records(second_);
    EXPECT_EQ(import_file(made, kZone, false).added, 1u);
    // 11:00 UTC is 20:00 in Seoul; 09:00 UTC two hours before.
    EXPECT_EQ(alerts_on(make(2027, 2, 3)), (std::vector<int>{120, 45}));
}

}  // namespace
}  // namespace harnoly::ics
