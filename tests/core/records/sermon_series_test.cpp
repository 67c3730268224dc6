// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Sermon series: checked when made, stored and found by their Sundays, and
// the feasts and special Sundays they cross.
#include "core/records/sermon_series.hpp"

#include "core/records/database.hpp"
#include "tests/support/history_records.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace harnoly::series {
namespace {

using date::make;
using liturgical::NameKind;

// Takes a series from its making to its reading back. make_series turns loose values into a Series
// or throws std::invalid_argument, and the first tests need no stored rows. The fixture tests pass
// the result to add and read it back with all and on, or write rows straight into the table to go
// round make_series. crossings works from a Series alone, so its test stores nothing.
struct BadSeries {
    const char* name;
    Date first;
    int sundays;
    const char* passage;
    const char* message_part;
};

class MakeSeries : public ::testing::TestWithParam<BadSeries> {};

TEST_P(MakeSeries, RefusesWhatCannotBeASeries) {
    const BadSeries& c = GetParam();
    try {
        // Reaching the next line means nothing was thrown. An exception of another type is not
        // caught below and fails the test too.
        make_series(c.name, c.first, c.sundays, c.passage);
        ADD_FAILURE() << "made";
    } catch (const std::invalid_argument& e) {
        // Every refusal has the same exception type, so the message shows which check refused the
        // row.
        EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
}

// Each row spoils one value and keeps the others good: 2027-01-11 is the Monday after a valid
// Sunday, and 0 and kMaxSundays + 1 lie just outside the range.
INSTANTIATE_TEST_SUITE_P(
    Checks, MakeSeries,
    ::testing::Values(BadSeries{" ", make(2027, 1, 10), 4, "로마서", "name is empty"},
                      BadSeries{"로마서 강해", make(2027, 1, 11), 4, "로마서", "not a Sunday"},
                      BadSeries{"로마서 강해", make(2027, 1, 10), 0, "로마서", "between 1 and"},
                      BadSeries{"로마서 강해", make(2027, 1, 10), kMaxSundays + 1, "로마서", "between 1 and"},
                      BadSeries{"로마서 강해", make(2027, 1, 10), 4, "로마", "neither a book"}));

TEST(MakeSeriesName, CountsCodePoints) {
    EXPECT_NO_THROW(make_series(std::string(kMaxNameLength / 2 * 3, 'a').substr(0, kMaxNameLength),
                                make(2027, 1, 10), 1, "Rom"));
    // 가 takes three bytes in UTF-8, so a name at the limit is three times kMaxNameLength in bytes
    // and would be refused if bytes were counted.
    std::string korean;
    for (std::size_t i = 0; i < kMaxNameLength; ++i)
        korean += "가";
    EXPECT_NO_THROW(make_series(korean, make(2027, 1, 10), 1, "Rom"));
    EXPECT_THROW(make_series(korean + "가", make(2027, 1, 10), 1, "Rom"), std::invalid_argument);
}

class SermonSeriesTest : public test_support::HistoryRecordsTest {};

TEST_F(SermonSeriesTest, StoredSeriesAreFoundByTheirSundays) {
    const Series lent = make_series("십자가의 길", make(2027, 2, 14), 8, "마가복음 14-16");
    const std::int64_t id = add(lent);
    add(make_series("Romans", make(2027, 6, 6), 10, "Romans"));
    ASSERT_EQ(all().size(), 2U);
    // Books count from zero, so Mark, the 41st, is 40. A passage given in chapters alone runs from
    // verse 1 to kWholeChapter.
    EXPECT_EQ(all()[0].passage, (scripture::Passage{40, 14, 1, 16, scripture::kWholeChapter}));

    const auto found = on(make(2027, 3, 28));
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].first.name, "십자가의 길");
    // The place counts from 1: 14 February is the first Sunday, so 28 March is the seventh and 4
    // April the last.
    EXPECT_EQ(found[0].second, 7);
    EXPECT_TRUE(on(make(2027, 3, 29)).empty());  // a Monday
    EXPECT_TRUE(on(make(2027, 4, 11)).empty());  // after its eighth Sunday

    remove(id);
    EXPECT_TRUE(on(make(2027, 3, 28)).empty());
}

// Rows another program wrote out of form are not shown as series.
TEST_F(SermonSeriesTest, RowsOutOfFormAreLeftOut) {
    // The first four rows have a Monday start, too many Sundays, a book past the last index 65 and
    // an empty name.
    raw().exec(
        "INSERT INTO sermon_series (name, first_sunday, sundays, passage, book, from_chapter, from_verse,"
        " to_chapter, to_verse) VALUES ('월요일', '2027-01-11', 3, 'x', 1, 1, 1, 1, 1),"
        " ('많음', '2027-01-10', 100000, 'x', 1, 1, 1, 1, 1), ('책', '2027-01-10', 3, 'x', 66, 1, 1, 1, 1),"
        " ('', '2027-01-10', 3, 'x', 1, 1, 1, 1, 1), ('좋음', '2027-01-10', 3, '출', 1, 1, 1, 40, 1000)");
    ASSERT_EQ(all().size(), 1U);
    EXPECT_EQ(all()[0].name, "좋음");
}

TEST_F(SermonSeriesTest, CrossingsAreTheFeastsAndSpecialSundaysOnItsSundays) {
    const Series lent = make_series("십자가의 길", make(2027, 2, 14), 8, "마가복음 14-16");
    std::vector<std::pair<std::string, NameKind>> seen;
    for (const Crossing& c : crossings(lent))
        seen.emplace_back(date::date_key(c.date), c.name.kind);
    // The series also covers ordinary Sundays from 14 February to 4 April, and these give no
    // crossing.
    const std::vector<std::pair<std::string, NameKind>> expected{{"2027-03-21", NameKind::palm_sunday},
                                                                 {"2027-03-28", NameKind::easter_day}};
    EXPECT_EQ(seen, expected);
    // 맥추감사주일, a special Sunday of the shipped configuration, opens July 2027.
    const std::vector<Crossing> summer = crossings(make_series("여름", make(2027, 7, 4), 4, "룻기"));
    ASSERT_EQ(summer.size(), 1U);
    EXPECT_EQ(summer[0].date, make(2027, 7, 4));
    EXPECT_EQ(summer[0].name.kind, NameKind::special_sunday);
    // Starting one week later misses 4 July, so a special Sunday just before the series is not
    // counted.
    EXPECT_TRUE(crossings(make_series("여름", make(2027, 7, 11), 4, "룻기")).empty());
}

}  // namespace
}  // namespace harnoly::series
