// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/ics_export.hpp"

#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace harnoly::ics {
namespace {

using date::make;
using ::testing::HasSubstr;

// Holds copies of the strings and times, so a test can keep these after parse has freed the
// libical tree.
struct Event {
    std::string uid, summary, description, category;
    icaltimetype start, end;
};

// The events of an exported calendar, read back by libical.
std::vector<Event> parse(const std::string& text) {
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
        icalparser_parse_string(text.c_str()), &icalcomponent_free);
    // The function returns a value, so ASSERT cannot be used; the failure is recorded here and the
    // check below returns an empty list instead of walking a null calendar.
    EXPECT_NE(calendar, nullptr);
    std::vector<Event> events;
    if (!calendar)
        return events;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        icalproperty* category = icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY);
        // A missing CATEGORIES becomes an empty string. UID, SUMMARY and DESCRIPTION are expected
        // on every exported entry, as their text is copied without such a fallback.
        events.push_back({icalcomponent_get_uid(e), icalcomponent_get_summary(e),
                          icalcomponent_get_description(e),
                          category ? icalproperty_get_categories(category) : "", icalcomponent_get_dtstart(e),
                          icalcomponent_get_dtend(e)});
    }
    return events;
}

// The church year is computed from data files, which SetUp names before any test exports.
// HARNOLY_DATA_DIR comes from the build, so the tests do not depend on the working directory.
class IcsExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
        lectionary::set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
    }
};

TEST_F(IcsExportTest, SundaysAndFeastsAsAllDayEventsInBothLanguages) {
    // Holy Week 2026: Palm Sunday to Easter, every day a feast of its own.
    const std::vector<Event> ko =
        parse(church_year_calendar(make(2026, 3, 29), make(2026, 4, 5), names::Lang::ko, true));
    // Both ends of the range are included, and with one entry a day the index is the number of
    // days after 29 March: 1 is Monday, 5 is Good Friday on 3 April and 7 is Easter.
    ASSERT_EQ(ko.size(), 8u);
    EXPECT_EQ(ko[0].summary, "종려주일 (고난주일)");
    EXPECT_EQ(ko[1].summary, "고난주간 월요일");
    EXPECT_EQ(ko[7].summary, "부활주일");
    EXPECT_THAT(ko[1].description, HasSubstr("절기: 고난주간"));
    EXPECT_THAT(ko[1].description, HasSubstr("복음서: 요한복음 12:1-11"));
    // The category carries the day's liturgical colour, in the language of the export like the
    // summary.
    EXPECT_EQ(ko[5].category, "적자색");

    const std::vector<Event> en =
        parse(church_year_calendar(make(2026, 3, 29), make(2026, 4, 5), names::Lang::en, true));
    ASSERT_EQ(en.size(), 8u);
    EXPECT_EQ(en[1].summary, "Monday of Holy Week");
    EXPECT_THAT(en[1].description, HasSubstr("Gospel: John 12:1-11"));
    EXPECT_THAT(en[1].description, HasSubstr("Colour: Dark Purple"));
    EXPECT_EQ(en[7].category, "White/Gold");

    // An all-day event ends the next day.
    EXPECT_EQ(en[0].start.is_date, 1);
    EXPECT_EQ(en[0].start.day, 29);
    EXPECT_EQ(en[0].end.is_date, 1);
    EXPECT_EQ(en[0].end.month, 3);
    EXPECT_EQ(en[0].end.day, 30);
}

TEST_F(IcsExportTest, UidsAreUniqueAndStableBetweenExports) {
    // The two exports differ in language on purpose. Equal UIDs at each index show that translated
    // text has no part in them.
    const std::vector<Event> first =
        parse(church_year_calendar(make(2026, 1, 1), make(2026, 12, 31), names::Lang::ko, true));
    const std::vector<Event> second =
        parse(church_year_calendar(make(2026, 1, 1), make(2026, 12, 31), names::Lang::en, true));
    // The loop indexes both lists by the size of the first, so a difference in length has to stop
    // the test here.
    ASSERT_EQ(first.size(), second.size());
    std::set<std::string> uids;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].uid, second[i].uid);
        uids.insert(first[i].uid);
    }
    // A set drops duplicates, so equal sizes mean that no two entries of the year share a UID.
    EXPECT_EQ(uids.size(), first.size());
    // 52 Sundays; 6 January, Ash Wednesday, Monday to Saturday of Holy Week, Ascension, Christmas Day.
    EXPECT_EQ(first.size(), 52u + 10u);
    // The UID is the date, a key that is the same in both languages, and a fixed suffix. Changing
    // any of the three would make calendar programs that already hold an export see new events.
    EXPECT_TRUE(uids.contains("20260405-easter@harnoly"));
    EXPECT_TRUE(uids.contains("20261122-christ_the_king@harnoly"));
}

TEST_F(IcsExportTest, ObservancesAndTheRclChoice) {
    // 21 November 2027: Christ the King with the harvest thanksgiving kept on it.
    const std::vector<Event> kept =
        parse(church_year_calendar(make(2027, 11, 21), make(2027, 11, 21), names::Lang::en, false));
    // The observance goes into the description of the Sunday and gets no event of its own. The
    // last argument, false, leaves out the readings, hence no Gospel line.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].summary, "Christ the King Sunday");
    EXPECT_THAT(kept[0].description, HasSubstr("✦ Harvest Thanksgiving Sunday"));
    EXPECT_THAT(kept[0].description, ::testing::Not(HasSubstr("Gospel")));
}

// The church's name becomes the calendar's name, as calendar programs list it;
// without one there is no such line.
TEST_F(IcsExportTest, TheChurchsNameNamesTheCalendar) {
    // The comma in the name is a character that may be escaped in the file; the comparison below
    // expects the name without a backslash.
    const Contents named{.church_year = true,
                         .readings = false,
                         .events = false,
                         .time_zone = {},
                         .calendar_name = "새빛교회, 청년부"};
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> read(
        icalparser_parse_string(calendar(make(2027, 1, 3), make(2027, 1, 3), names::Lang::ko, named).c_str()),
        &icalcomponent_free);
    ASSERT_NE(read, nullptr);
    // Takes the first X- property in the calendar, so the name is checked before the value:
    // another X- line written ahead of it would fail there and not with a confusing value.
    icalproperty* name = icalcomponent_get_first_property(read.get(), ICAL_X_PROPERTY);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(icalproperty_get_x_name(name), "X-WR-CALNAME");
    EXPECT_STREQ(icalproperty_get_x(name), "새빛교회, 청년부");
    const std::string plain = calendar(make(2027, 1, 3), make(2027, 1, 3), names::Lang::ko, Contents{});
    EXPECT_THAT(plain, ::testing::Not(HasSubstr("X-WR-CALNAME")));
}

}  // namespace
}  // namespace harnoly::ics
