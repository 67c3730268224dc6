// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/sync/resource_merge.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace harnoly::sync {
namespace {

// A resource of a weekly series (its lines after UID) and optional changed
// occurrences (each its lines after UID).
std::string resource(const std::vector<std::string>& series,
                     const std::vector<std::vector<std::string>>& moved = {},
                     const std::string& stamp = "20270101T000000Z") {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Someone//Phone//EN\r\n";
    // Every VEVENT gets the same UID and stamp. An occurrence is told apart from the series only
    // by the RECURRENCE-ID line its caller supplies.
    auto add_event = [&](const std::vector<std::string>& lines) {
        text += "BEGIN:VEVENT\r\nUID:series-1\r\nDTSTAMP:" + stamp + "\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        text += "END:VEVENT\r\n";
    };
    add_event(series);
    for (const auto& occurrence : moved)
        add_event(occurrence);
    return text + "END:VCALENDAR\r\n";
}

// The common starting point of the merge cases. SUMMARY and LOCATION are separate fields, so one
// side can change each without touching the other's.
const std::vector<std::string> kSeries{"DTSTART;VALUE=DATE:20271205", "RRULE:FREQ=WEEKLY", "SUMMARY:Choir",
                                       "LOCATION:Hall"};

// The lines with the one starting `replaced` put as `by`; with `replaced`
// empty, `by` is added.
std::vector<std::string> with(std::vector<std::string> lines, const std::string& replaced,
                              const std::string& by) {
    // Needs its own branch because every string starts with the empty string: in the loop below,
    // an empty `replaced` would overwrite all lines with `by`.
    if (replaced.empty()) {
        lines.push_back(by);
        return lines;
    }
    // Every line with the prefix is replaced, and if there is none the lines come back unchanged.
    // `lines` is a copy, so kSeries itself is not altered and calls can be nested.
    for (std::string& line : lines)
        if (line.starts_with(replaced))
            line = by;
    return lines;
}

TEST(SameContent, IgnoresWhatEveryClientRewrites) {
    const std::string ours = resource(kSeries);
    std::string theirs = resource(kSeries, {}, "20991231T235959Z");
    // 28 is the length of the PRODID text being replaced. The replacement also slips in a second
    // property, so the calendar's own lines differ in both value and number.
    theirs.replace(theirs.find("PRODID:-//Someone//Phone//EN"), 28, "PRODID:-//Other//Desk//KO\r\nX-A:1");
    theirs.insert(theirs.find("SUMMARY"), "SEQUENCE:7\r\nLAST-MODIFIED:20270101T000000Z\r\n");
    // X-A sits on the calendar, not on the event: only events are compared.
    EXPECT_TRUE(same_content(ours, theirs));
    // A single added character in the title must count as a difference, and so must an extra
    // changed occurrence while the series itself is equal.
    EXPECT_FALSE(same_content(ours, resource(with(kSeries, "SUMMARY", "SUMMARY:Choir!"))));
    EXPECT_FALSE(same_content(ours, resource(kSeries, {{"RECURRENCE-ID;VALUE=DATE:20271212",
                                                        "DTSTART;VALUE=DATE:20271213", "SUMMARY:Choir"}})));
}

// One three-way merge: `base` is what both sides started from, `local` and `server` what each made
// of it. A conflict is named by its field alone for the series, and with the RECURRENCE-ID in
// front for a changed occurrence.
struct MergeCase {
    const char* name;
    std::string base, local, server;
    std::string expected;  // the merged resource, compared by content
    std::vector<std::string> conflicts;
};

class MergeTable : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTable, KeepsBothSidesChangesAndNamesTheClashes) {
    const MergeCase& c = GetParam();
    // The order of the arguments matters: base, then local, then server. Swapping the last two
    // would turn round which side stays when both changed the same field.
    const MergeResult result = merge(fields_of(c.base), fields_of(c.local), fields_of(c.server));
    EXPECT_EQ(result.conflicts, c.conflicts);
    const std::string text = resource_text(result.merged, "20270102T090000Z");
    EXPECT_TRUE(same_content(text, c.expected)) << text;
    // Checked separately, because same_content ignores DTSTAMP and would not notice a wrong or
    // absent stamp.
    EXPECT_NE(text.find("DTSTAMP:20270102T090000Z"), std::string::npos);
}

// The occurrence of the 12th, held on the 13th under its own title.
const std::vector<std::string> kMovedTwelfth{"RECURRENCE-ID;VALUE=DATE:20271212",
                                             "DTSTART;VALUE=DATE:20271213", "SUMMARY:Choir (Monday)"};

// Where only one side changed a field, that change is kept; where both changed it differently, the
// server's value stays and the field is named. Skipped dates merge one by one: from base 19, local
// 19 and 26, server 12, the result is 12 and 26, because the server took the 19th back and the
// local side had not touched it. An occurrence removed on one side and edited on the other keeps
// the edit, without a conflict; one that was removed and not edited goes.
INSTANTIATE_TEST_SUITE_P(
    Merges, MergeTable,
    ::testing::Values(
        MergeCase{
            "DifferentFields",
            resource(kSeries),
            resource(with(kSeries, "SUMMARY", "SUMMARY:Choir practice")),
            resource(with(kSeries, "LOCATION", "LOCATION:Chapel")),
            resource(with(with(kSeries, "SUMMARY", "SUMMARY:Choir practice"), "LOCATION", "LOCATION:Chapel")),
            {}},
        MergeCase{"SameChangeOnBothSides",
                  resource(kSeries),
                  resource(with(kSeries, "SUMMARY", "SUMMARY:X")),
                  resource(with(kSeries, "SUMMARY", "SUMMARY:X")),
                  resource(with(kSeries, "SUMMARY", "SUMMARY:X")),
                  {}},
        MergeCase{"SameFieldBothChangedServerStays",
                  resource(kSeries),
                  resource(with(kSeries, "SUMMARY", "SUMMARY:Ours")),
                  resource(with(kSeries, "SUMMARY", "SUMMARY:Theirs")),
                  resource(with(kSeries, "SUMMARY", "SUMMARY:Theirs")),
                  {"SUMMARY"}},
        MergeCase{"MovedOccurrenceHereLocationThere",
                  resource(kSeries),
                  resource(kSeries, {kMovedTwelfth}),
                  resource(with(kSeries, "LOCATION", "LOCATION:Chapel")),
                  resource(with(kSeries, "LOCATION", "LOCATION:Chapel"), {kMovedTwelfth}),
                  {}},
        MergeCase{
            "SkippedDatesFromBothSidesAllStay",
            resource(with(kSeries, "", "EXDATE;VALUE=DATE:20271219")),
            resource(with(with(kSeries, "", "EXDATE;VALUE=DATE:20271219"), "", "EXDATE;VALUE=DATE:20271226")),
            resource(with(with(kSeries, "", "EXDATE;VALUE=DATE:20271219"), "EXDATE",
                          "EXDATE;VALUE=DATE:20271212")),
            resource(with(with(kSeries, "", "EXDATE;VALUE=DATE:20271212"), "", "EXDATE;VALUE=DATE:20271226")),
            {}},
        MergeCase{"EditedOccurrenceBeatsItsRemoval",
                  resource(kSeries, {kMovedTwelfth}),
                  resource(kSeries),
                  resource(kSeries, {with(kMovedTwelfth, "SUMMARY", "SUMMARY:Carols")}),
                  resource(kSeries, {with(kMovedTwelfth, "SUMMARY", "SUMMARY:Carols")}),
                  {}},
        MergeCase{"UnchangedOccurrenceRemovedThereGoes",
                  resource(kSeries, {kMovedTwelfth}),
                  resource(kSeries, {kMovedTwelfth}),
                  resource(kSeries),
                  resource(kSeries),
                  {}},
        MergeCase{"OccurrenceClash",
                  resource(kSeries, {kMovedTwelfth}),
                  resource(kSeries, {with(kMovedTwelfth, "SUMMARY", "SUMMARY:A")}),
                  resource(kSeries, {with(kMovedTwelfth, "SUMMARY", "SUMMARY:B")}),
                  resource(kSeries, {with(kMovedTwelfth, "SUMMARY", "SUMMARY:B")}),
                  {"RECURRENCE-ID:20271212 SUMMARY"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResourceFields, RefusesWhatIsNoCalendarOrHoldsNoEvent) {
    EXPECT_THROW(fields_of("hello"), ResourceError);
    // A well-formed calendar is refused as well if it holds only a task, since there would be no
    // event to compare or merge.
    EXPECT_THROW(
        fields_of("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTODO\r\nUID:t\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"),
        ResourceError);
    EXPECT_THROW(fields_of(""), ResourceError);
    // Fields are kept for one UID per resource. Merging two as if they were one would mix the
    // properties of unrelated events.
    EXPECT_THROW(fields_of("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:20271205\r\n"
                           "END:VEVENT\r\nBEGIN:VEVENT\r\nUID:b\r\nDTSTART:20271206\r\nEND:VEVENT\r\n"
                           "END:VCALENDAR\r\n"),
                 ResourceError)
        << "a resource of two UIDs was taken as one";
}

TEST(ResourceFields, PartsLibicalCannotNameAreLeftOutAndTheRestKept) {
    // Puts a component with an unknown name in front of an ordinary alarm, so the test also shows
    // that reading goes on after the part that is left out.
    const std::string text =
        resource({"DTSTART;VALUE=DATE:20271205", "BEGIN:VA027M", "ACTION:DISPLAY", "END:VA027M",
                  "BEGIN:VALARM", "ACTION:DISPLAY", "TRIGGER:-PT10M", "DESCRIPTION:x", "END:VALARM"});
    const ResourceFields fields = fields_of(text);
    ASSERT_EQ(fields.events.size(), 1u);
    // A nested alarm is stored in the same map as the properties, under its component name, so it
    // is compared and merged like any other field.
    const ComponentFields& event = fields.events.begin()->second;
    EXPECT_EQ(event.count("VALARM"), 1u);
    EXPECT_EQ(event.count("DTSTART"), 1u);
    // A part that cannot be named must not leave an entry with an empty name or an empty line,
    // because such an entry would be written out again as a broken line.
    for (const auto& [name, lines] : event)
        EXPECT_FALSE(name.empty() || lines.front().empty()) << "an empty field for " << name;
    const std::string out = resource_text(fields, "20270102T090000Z");
    // The alarm's inner lines have to survive the whole way in and out, not just its name.
    EXPECT_NE(out.find("TRIGGER:-PT10M"), std::string::npos) << out;
}

TEST(ResourceFields, KeepsZonesAndFoldsLongLinesOnTheWayOut) {
    const std::string zone =
        "BEGIN:VTIMEZONE\r\nTZID:Asia/"
        "Seoul\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nTZOFFSETFROM:+0900\r\n"
        "TZOFFSETTO:+0900\r\nTZNAME:KST\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    std::string text =
        resource({"DTSTART;TZID=Asia/Seoul:20271224T193000", "SUMMARY:" + std::string(200, 'x')});
    // The zone goes before the first VEVENT as a component of the calendar. It is kept apart from
    // the events, under its TZID, and must be written out again because DTSTART refers to it.
    text.insert(text.find("BEGIN:VEVENT"), zone);
    const ResourceFields fields = fields_of(text);
    ASSERT_EQ(fields.zones.count("Asia/Seoul"), 1u);
    const std::string out = resource_text(fields, "20270102T090000Z");
    EXPECT_NE(out.find("TZID:Asia/Seoul"), std::string::npos);
    // iCalendar folds a long line by inserting CRLF and a space. The SUMMARY line is 208
    // characters long, well over the 75-octet limit, so at least one fold must appear.
    EXPECT_NE(out.find("\r\n "), std::string::npos) << "a 200-character summary was not folded";
    // The input was one unfolded line and the output is folded, so equality shows that reading
    // joins the pieces again without losing or adding a character.
    EXPECT_TRUE(same_content(out, text));
}

}  // namespace
}  // namespace harnoly::sync
