// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Calendar files from elsewhere: zones, errors that name their line and
// write nothing, what is not kept, and the dry run.
#include "core/exchange/ics_import.hpp"
#include "core/exchange/ics_export.hpp"
#include "core/records/database.hpp"
#include "tests/support/records_test.hpp"
#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <string>
#include <vector>

namespace harnoly::ics {
namespace {

using date::make;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string in_calendar(const std::string& body) {
    std::string text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n" + body + "END:VCALENDAR\r\n";
    return text;
}

// Adds two lines before the given ones and one after. With two property lines an event takes five
// lines in all, a number the error cases build on.
std::string vevent(const std::string& uid, const std::string& lines) {
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\n" + lines + "END:VEVENT\r\n";
}

// A zone one hour east of UTC, under a name no zone database has.
const std::string kOwnZone =
    "BEGIN:VTIMEZONE\r\nTZID:Church Time\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
    "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

// Starts each test with empty records in a temporary directory, so an event found afterwards can
// only come from the test itself.
class IcsImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        database::setup(dir_.path());
        database::init_db();
    }
    // Renders records as "date start-end title" so that one string comparison covers the day, both
    // times and the text. A record without an end time leaves nothing after the hyphen, as in
    // "2027-01-10 23:00- n".
    static std::vector<std::string> shown(Date from, Date to) {
        std::vector<std::string> lines;
        for (const database::EventRecord& e : database::get_events_between(from, to))
            lines.push_back(e.date_key + " " + e.start_time + "-" + e.end_time + " " + e.title);
        return lines;
    }
    test_support::TempDir dir_;
};

TEST_F(IcsImportTest, EveryKindOfTimeLandsOnTheRecordsClock) {
    struct Case {
        const char* what;
        std::string body;
        std::string expected;
    };
    // Each expected line is the same instant on Seoul's clock, UTC+9. New York at 09:00 in January
    // is 14:00 UTC and so 23:00; 10:00 in the zone one hour east of UTC is 09:00 UTC and so 18:00.
    // 20:00 UTC on the 9th becomes 05:00 on the 10th, which also moves the date. A floating time
    // has no zone to convert from and stays as written.
    const Case cases[] = {
        {"UTC", vevent("a", "DTSTART:20270110T100000Z\r\nDTEND:20270110T113000Z\r\nSUMMARY:u\r\n"),
         "2027-01-10 19:00-20:30 u"},
        {"TZID without VTIMEZONE",
         vevent("b", "DTSTART;TZID=America/New_York:20270110T090000\r\nSUMMARY:n\r\n"),
         "2027-01-10 23:00- n"},
        {"libical's prefixed TZID",
         vevent("c",
                "DTSTART;TZID=/freeassociation.sourceforge.net/Asia/Seoul:20270110T073000\r\nSUMMARY:p\r\n"),
         "2027-01-10 07:30- p"},
        {"TZID with its VTIMEZONE",
         kOwnZone + vevent("d", "DTSTART;TZID=Church Time:20270110T100000\r\nSUMMARY:o\r\n"),
         "2027-01-10 18:00- o"},
        {"floating", vevent("e", "DTSTART:20270110T080000\r\nSUMMARY:f\r\n"), "2027-01-10 08:00- f"},
        {"across midnight", vevent("f", "DTSTART:20270109T200000Z\r\nSUMMARY:m\r\n"), "2027-01-10 05:00- m"},
    };
    for (const Case& c : cases) {
        // Each case gets fresh records, because ElementsAre below demands exactly one event and
        // would otherwise see those of the cases before.
        test_support::TempDir dir;
        database::setup(dir.path());
        database::init_db();
        const ImportSummary summary = import_events(parse_calendar(in_calendar(c.body), "Asia/Seoul"), false);
        EXPECT_EQ(summary.added, 1u) << c.what << ::testing::PrintToString(summary.skipped);
        // The range takes in the days on both sides, so an event that landed on the wrong date
        // shows up in the failure message and is not merely missing.
        EXPECT_THAT(shown(make(2027, 1, 9), make(2027, 1, 11)), ElementsAre(c.expected)) << c.what;
    }
}

TEST_F(IcsImportTest, AnErrorNamesItsLineAndWritesNothing) {
    const std::string good = vevent("g", "DTSTART;VALUE=DATE:20270110\r\nSUMMARY:good\r\n");
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {in_calendar(good + "BEGIN:VEVENT\r\nUID:x\r\nSUMMARY:open\r\n"),
         "line 12: END:VCALENDAR where END:VEVENT belongs"},
        {"BEGIN:VCALENDAR\r\n" + good, "line 1: BEGIN:VCALENDAR has no END"},
        {in_calendar(good + "this is no content line\r\n"), "line 9: not a line of the form NAME:VALUE"},
        {in_calendar(good + "END:VTODO\r\n"), "line 9: END:VTODO where END:VCALENDAR belongs"},
        {"SUMMARY:stray\r\n" + in_calendar(good), "line 1: a line outside a VCALENDAR"},
        {in_calendar(good) + "x\xff\r\n", "line 10: the text is not UTF-8"},
        {"", "line 1: the file is empty"},
    };
    for (const Case& c : cases) {
        // Caught by hand to compare the message; an exception other than ImportError is not taken
        // for a pass.
        try {
            parse_calendar(c.text, "Asia/Seoul");
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ImportError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
    // The first case has a complete event ahead of the error. Finding no records afterwards shows
    // that the import does not store events as it goes and then stop halfway.
    const std::filesystem::path file = dir_.write("broken.ics", cases[0].text);
    EXPECT_THROW(import_file(file, "Asia/Seoul", false), ImportError);
    EXPECT_TRUE(database::get_events_between(make(2027, 1, 1), make(2027, 12, 31)).empty());
}

TEST_F(IcsImportTest, OnlyARegularFileIsRead) {
    const std::filesystem::path fifo = dir_.path() / "pipe.ics";
    // Opening a FIFO for reading normally blocks until a writer appears, so an import that simply
    // opened this path would hang. The type of the file has to be found out without waiting on it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path file;
        std::string message;
    };
    const Case cases[] = {
        {fifo, "not a regular file but a FIFO; nothing was imported"},
        {dir_.path(), "not a regular file but a directory"},
        {dir_.path() / "missing.ics", "cannot be opened: No such file or directory"},
    };
    for (const Case& c : cases) {
        // The message is expected to begin its explanation with the path, so that the user can
        // tell which file was refused.
        EXPECT_THAT(test_support::message_of([&] { import_file(c.file, "Asia/Seoul", false); }),
                    HasSubstr(c.file.string() + ": " + c.message));
    }
}

TEST_F(IcsImportTest, WhatCannotBeKeptIsCountedAndListed) {
    const std::string text = in_calendar(
        vevent("k",
               "DTSTART:20270110T100000Z\r\nSUMMARY:kept\r\nATTENDEE:mailto:a@example.org\r\n"
               "ATTENDEE:mailto:b@example.org\r\nBEGIN:VALARM\r\nACTION:PROCEDURE\r\nTRIGGER:-PT15M\r\n"
               "END:VALARM\r\n") +
        vevent("n", "DTSTART:20270111T100000Z\r\n") +
        vevent("o", "RECURRENCE-ID:20270101T100000Z\r\nDTSTART:20270112T100000Z\r\nSUMMARY:orphan\r\n") +
        "BEGIN:VTODO\r\nUID:t\r\nSUMMARY:todo\r\nEND:VTODO\r\n");
    const ImportSummary summary = import_events(parse_calendar(text, "Asia/Seoul"), false);
    EXPECT_EQ(summary.added, 1u);
    // Losses are counted by kind, so two ATTENDEE lines make one entry with the count 2. An alarm
    // is listed with its action, and the entries come in the order of their names.
    EXPECT_THAT(summary.not_kept,
                ElementsAre(std::pair<const std::string, std::size_t>{"ATTENDEE", 2},
                            std::pair<const std::string, std::size_t>{"VALARM (PROCEDURE)", 1},
                            std::pair<const std::string, std::size_t>{"VTODO", 1}));
    // Whole events that could not be imported go here with a reason, apart from the counts above.
    // The VTODO is not among them, as it was counted by its kind.
    ASSERT_EQ(summary.skipped.size(), 2u);
    EXPECT_THAT(summary.skipped[0], HasSubstr("line 15: VEVENT '': it has no SUMMARY"));
    EXPECT_THAT(summary.skipped[1],
                HasSubstr("'orphan': RECURRENCE-ID 2027-01-01 belongs to no repeating event"));
}

TEST_F(IcsImportTest, ADryRunCountsAndWritesNothing) {
    const std::string text = in_calendar(vevent("d1", "DTSTART;VALUE=DATE:20270110\r\nSUMMARY:one\r\n") +
                                         vevent("d2", "DTSTART;VALUE=DATE:20270111\r\nSUMMARY:two\r\n"));
    const ImportSummary summary = import_events(parse_calendar(text, "Asia/Seoul"), true);
    // The dry run reports the same count a real import would give, two, while the query below
    // finds the records still empty.
    EXPECT_EQ(summary.added, 2u);
    EXPECT_TRUE(database::get_events_between(make(2027, 1, 1), make(2027, 1, 31)).empty());
}

TEST_F(IcsImportTest, AnEditedFileUpdatesByUidAndKeepsTheColour) {
    // The record has the UID that the file uses, and a colour that the file does not mention.
    database::add_event(make(2027, 1, 10),
                        database::EventFields{.title = "old", .color = "#C62828", .uid = "same@example.org"});
    const std::string text =
        in_calendar(vevent("same@example.org", "DTSTART;VALUE=DATE:20270111\r\nSUMMARY:new\r\n"));
    const ImportSummary summary = import_events(parse_calendar(text, "Asia/Seoul"), false);
    // The matching UID turns the import into an update of the existing record. Date and title are
    // taken from the file, but the absent colour must not erase the one chosen here.
    EXPECT_EQ(summary.updated, 1u);
    EXPECT_EQ(summary.added, 0u);
    const std::vector<database::EventRecord> events =
        database::get_events_between(make(2027, 1, 1), make(2027, 1, 31));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].date_key, "2027-01-11");
    EXPECT_EQ(events[0].title, "new");
    EXPECT_EQ(events[0].color, "#C62828");
}

TEST_F(IcsImportTest, TheExportSaysWhenItDropsANul) {
    // The length of 3 is needed: built from the literal alone, the string would end at the NUL and
    // the title would be just "a".
    database::add_event(make(2027, 1, 10), database::EventFields{.title = std::string("a\0b", 3)});
    std::ostringstream out;
    const ExportReport report =
        write_calendar(out, make(2027, 1, 10), make(2027, 1, 10), names::Lang::ko,
                       Contents{.church_year = false, .events = true, .time_zone = "Asia/Seoul"});
    // The NUL is left out and the characters around it are kept, giving "ab". The report names the
    // event's date and the property, so the change to the text does not pass silently.
    ASSERT_EQ(report.dropped_nul.size(), 1u);
    EXPECT_THAT(report.dropped_nul[0], HasSubstr("on 2027-01-10: SUMMARY held a NUL character, dropped"));
    EXPECT_THAT(out.str(), HasSubstr("SUMMARY:ab\r\n"));
}

}  // namespace
}  // namespace harnoly::ics
