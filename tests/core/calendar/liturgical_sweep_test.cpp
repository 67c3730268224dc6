// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Properties that hold for every date of many years, whatever the year.
#include "core/calendar/day_names.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/liturgical.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace harnoly::liturgical {
namespace {

using date::make;

// Walks every date of long runs of years and checks rules that tie a day's name, season, week,
// year letter and readings together. For each year Sweep builds the table of dates once,
// classifies each day with it and passes the result to four checks. Two of them compare the day
// with earlier ones, so days must be visited in order without gaps. The numbers seen are gathered
// across runs in ranges with inclusive ends, and the coverage check is meaningful only after the
// last run.
struct NumberRange {
    std::uint32_t low = 0, high = 0;
};

// The numbered names a day can read, with the numbers each may take.
const std::map<NameKind, NumberRange> kNumberedNames = {
    {NameKind::advent_sunday, {1, 4}},   {NameKind::christmas_sunday, {1, 2}},
    {NameKind::epiphany_sunday, {3, 9}}, {NameKind::lent_sunday, {1, 5}},
    {NameKind::easter_sunday, {2, 7}},   {NameKind::proper, {3, 28}},
};

// Weekdays with readings of their own.
const std::set<NameKind> kFeastsWithReadings = {
    NameKind::christmas_day, NameKind::epiphany,       NameKind::ash_wednesday,   NameKind::holy_monday,
    NameKind::holy_tuesday,  NameKind::holy_wednesday, NameKind::maundy_thursday, NameKind::good_friday,
    NameKind::holy_saturday, NameKind::ascension,
};

// One object serves several runs of years. What must link neighbouring days lives in run_years,
// while seen_ belongs to the object and grows over all runs.
class Sweep {
public:
    // The previous letter and the anchor start empty on each call, because two runs needn't
    // adjoin: after year 2 the next run begins in 1583. Within a run they carry over from 31
    // December to 1 January.
    void run_years(int first, int last) {
        std::optional<char> previous_letter;
        std::optional<DayName> anchor;  // the latest Sunday or feast with readings
        for (int year = first; year <= last; ++year) {
            const easter::YearDates table = easter::get_year_dates(year);
            // Ends when the date leaves the year, which for 9999 means stepping to 1 January
            // 10000.
            for (Date d = make(year, 1, 1); date::year_of(d) == year; d = date::add_days(d, 1)) {
                const LiturgicalDay day = get_liturgical_day(d, table);
                check_day(day);
                check_readings_follow_the_anchor(day, anchor);
                check_week_agrees_with_readings(day);
                check_letter_turn(day, table.key.advent_1, previous_letter);
                // Stops at the first bad day. An ASSERT inside a check only leaves that check, so
                // without this line one wrong rule would be reported for hundreds of thousands of
                // days.
                if (::testing::Test::HasFailure())
                    return;
            }
        }
    }

    // Over all the years swept, each numbered name reached both ends of its range.
    void expect_ranges_covered() const {
        for (const auto& [kind, range] : kNumberedNames) {
            const auto seen = seen_.find(kind);
            // Fatal, since the iterator is dereferenced next. The kind is printed as a number.
            ASSERT_NE(seen, seen_.end()) << static_cast<int>(kind);
            // Equality is the point here: check_day already keeps numbers inside the range, and
            // this shows that the range is no wider than needed.
            EXPECT_EQ(seen->second.low, range.low) << static_cast<int>(kind);
            EXPECT_EQ(seen->second.high, range.high) << static_cast<int>(kind);
        }
    }

private:
    void check_day(const LiturgicalDay& day) {
        // A lambda, so the date is formatted only when an expectation fails and its message is
        // built.
        const auto where = [&day] { return date::date_key(day.date); };
        EXPECT_EQ(day.is_sunday, date::is_sunday(day.date)) << where();
        // These values exist in the enums, but no date may be given them; in particular, a special
        // Sunday lends its name to the day and never to the readings.
        EXPECT_NE(day.season_name, SeasonName::ordinary_time) << where();
        EXPECT_NE(day.readings.kind, NameKind::ot_misc) << where();
        EXPECT_NE(day.readings.kind, NameKind::special_sunday) << where();
        ASSERT_TRUE(day.readings) << where();

        if (const auto range = kNumberedNames.find(day.readings.kind); range != kNumberedNames.end()) {
            EXPECT_GE(day.readings.n, range->second.low) << where() << " " << day.lectionary_key();
            EXPECT_LE(day.readings.n, range->second.high) << where() << " " << day.lectionary_key();
            // The first number seen sets both ends. Starting from a default range would leave low
            // at 0 for good, since no number is smaller.
            auto [seen, fresh] =
                seen_.try_emplace(day.readings.kind, NumberRange{day.readings.n, day.readings.n});
            seen->second.low = std::min(seen->second.low, day.readings.n);
            seen->second.high = std::max(seen->second.high, day.readings.n);
        }
        // A weekday may carry a name only if it is one of the feasts with readings; any other name
        // belongs to a Sunday.
        if (day.special && !kFeastsWithReadings.contains(day.special.kind)) {
            EXPECT_TRUE(day.is_sunday) << where() << " " << names::name_text(day.special, names::Lang::ko);
        }
        // A special Sunday may fall only in season ot, and the day still reads its numbered proper
        // beneath the special name.
        if (day.special.kind == NameKind::special_sunday) {
            EXPECT_EQ(day.season, Season::ot) << where();
            EXPECT_EQ(day.readings.kind, NameKind::proper) << where();
        }
        // Sundays of Advent, Lent and Eastertide always carry their name, which names their readings.
        if (day.is_sunday && (day.season == Season::advent || day.readings.kind == NameKind::lent_sunday ||
                              day.readings.kind == NameKind::easter_sunday)) {
            EXPECT_EQ(day.special, day.readings) << where();
        }
    }

    // A Sunday or a feast with readings keeps its own; every other day reads the latest of them.
    void check_readings_follow_the_anchor(const LiturgicalDay& day, std::optional<DayName>& anchor) {
        const auto where = [&day] { return date::date_key(day.date); };
        // Tested before the Sunday rule because a feast such as Christmas Day can fall on a
        // Sunday, and it then keeps its own readings. It also becomes the anchor for the weekdays
        // that follow.
        if (kFeastsWithReadings.contains(day.special.kind)) {
            EXPECT_EQ(day.readings, day.special) << where();
            anchor = day.readings;
            return;
        }
        if (day.is_sunday) {
            if (day.special && day.special.kind != NameKind::special_sunday) {
                EXPECT_EQ(day.readings, day.special) << where();
            } else {
                // A Sunday with no name, or with only a special one, must read a numbered Epiphany
                // Sunday or a proper.
                EXPECT_TRUE(day.readings.kind == NameKind::epiphany_sunday ||
                            day.readings.kind == NameKind::proper)
                    << where() << " " << day.lectionary_key();
            }
            anchor = day.readings;
            return;
        }
        // Empty until the run meets its first Sunday or feast, since the anchor for those days
        // lies in the year before. Year 1 begins on a Monday, so nothing is compared until
        // Epiphany on Saturday the 6th has set one.
        if (anchor) {
            EXPECT_EQ(day.readings, *anchor) << where();
        }
    }

    // The n-th Sunday of a season is in its week n; after the Epiphany the
    // Sunday of week n reads the RCL's n-th Sunday after the Epiphany.
    static void check_week_agrees_with_readings(const LiturgicalDay& day) {
        if (!day.is_sunday)
            return;
        const auto where = [&day] { return date::date_key(day.date); };
        // Propers and the Christmas Sundays are left out; their numbers aren't compared with the
        // week.
        switch (day.readings.kind) {
            case NameKind::epiphany_sunday:
                // The number in the key is one ahead of the week: epiphany_3 is read in week 2,
                // the Baptism having taken week 1.
                EXPECT_EQ(day.week + 1, static_cast<int>(day.readings.n)) << where();
                break;
            case NameKind::lent_sunday:
            case NameKind::easter_sunday:
            case NameKind::advent_sunday:
                EXPECT_EQ(day.week, static_cast<int>(day.readings.n)) << where();
                break;
            default:
                break;
        }
    }

    // Works in both directions: the letter must change on the first Sunday of Advent and must not
    // change on any other day, 1 January included.
    static void check_letter_turn(const LiturgicalDay& day, Date advent_1, std::optional<char>& previous) {
        // The first day of a run has no predecessor, so it only records its letter.
        if (previous) {
            const bool turned = day.year_letter != *previous;
            EXPECT_EQ(turned, day.date == advent_1) << date::date_key(day.date);
            if (turned) {
                // The cycle is A, B, C and back to A.
                const char next = *previous == 'A' ? 'B' : *previous == 'B' ? 'C' : 'A';
                EXPECT_EQ(day.year_letter, next) << date::date_key(day.date);
            }
        }
        previous = day.year_letter;
    }

    // For each numbered kind, the lowest and highest number met so far.
    std::map<NameKind, NumberRange> seen_;
};

TEST(LiturgicalSweep, EveryDateOfManyYearsKeepsTheInvariants) {
    // Has to come before the sweep, as the year tables take their special Sundays from the loaded
    // file.
    denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    Sweep sweep;
    // The short runs cover both ends of the supported years, and the long one takes in more than a
    // thousand consecutive years.
    sweep.run_years(1, 2);
    sweep.run_years(1583, 2600);
    sweep.run_years(9998, 9999);
    sweep.expect_ranges_covered();
}

}  // namespace
}  // namespace harnoly::liturgical
