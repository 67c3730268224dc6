// Properties that hold for every date of many years, whatever the year.
#include "core/denom.hpp"
#include "core/liturgical.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace harnoly::liturgical {
namespace {

using date::make;

// Both ends are included. The type serves for the allowed ranges and also for the lowest and
// highest numbers met in the sweep.
struct NumberRange {
    int low = 0, high = 0;
};

// Lectionary keys that end in a number, with the numbers each may take.
const std::map<std::string, NumberRange, std::less<>> kNumberedKeys = {
    {"advent_", {1, 4}}, {"christmas_", {1, 2}}, {"epiphany_", {2, 10}},
    {"lent_", {1, 6}},   {"easter_", {1, 7}},    {"proper_", {3, 29}},
};

// Keys matched whole. They are looked up before any split, since names such as palm_sunday or
// ot_misc also contain an underscore but no number.
const std::set<std::string, std::less<>> kFixedKeys = {
    "christmas",     "epiphany",    "baptism_of_lord", "transfiguration", "ash_wednesday",
    "palm_sunday",   "maundy_thursday", "good_friday", "holy_saturday",   "easter",
    "ascension",     "pentecost",   "trinity",         "christ_the_king", "ot_misc",
};

const std::set<std::string, std::less<>> kSeasons = {"advent", "christmas", "epiphany", "epiphany_ot", "lent",
                                                     "holy_week", "easter", "pentecost", "ot"};

// Special names given on their day whatever the weekday; every other one is Sundays only.
const std::set<std::string, std::less<>> kAnyWeekdayNames = {
    "성탄절", "주현절", "재의 수요일", "세족 목요일", "성 금요일", "성 토요일", "주님의 승천일",
};

// The numbered key's prefix and number, or nothing when `key` is not prefix + decimal number.
std::optional<std::pair<std::string, int>> split_numbered(const std::string& key) {
    // Splits at the last underscore and leaves it on the prefix, to match the keys of
    // kNumberedKeys: "proper_12" gives "proper_" and 12. "palm_sunday" gives nothing, because
    // "sunday" is not a number.
    const auto underscore = key.rfind('_');
    // The second condition rejects a key ending in an underscore, so digits is not empty when its
    // first character is read below.
    if (underscore == std::string::npos || underscore + 1 == key.size()) return std::nullopt;
    const std::string digits = key.substr(underscore + 1);
    // A leading zero is refused, so "proper_03" does not pass as another spelling of "proper_3",
    // and 0 itself is not a number here either.
    if (digits[0] == '0' || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::make_pair(key.substr(0, underscore + 1), std::stoi(digits));
}

// Call run_years once or more, then expect_ranges_covered. The numbers seen build up in seen_
// across the calls, so the ranges are judged over all the years together.
class Sweep {
public:
    explicit Sweep(const denom::DenomConfig& config) {
        for (const auto& sunday : config.special_sundays) configured_names_.insert(sunday.name_ko);
    }

    void run_years(int first, int last) {
        // Local to one call, so each run starts without a letter. Year 2 is therefore not compared
        // with 1583, where a jump in the cycle would look like a false turn.
        std::optional<std::string> previous_letter;
        for (int year = first; year <= last; ++year) {
            // The key dates belong to the calendar year, so they are fetched once and shared by
            // all its days.
            const easter::KeyDates table = easter::get_key_dates(year);
            const Date advent_1 = table.at("advent_1");
            const Date palm_sunday = table.at("palm_sunday");
            const Date baptism = table.at("baptism_of_lord");
            for (Date d = make(year, 1, 1); date::year_of(d) == year; d = date::add_days(d, 1)) {
                const LiturgicalDay day = get_liturgical_day(d, table);
                check_day(day);
                check_ordinary_misc(day, baptism, palm_sunday);
                check_letter_turn(day, advent_1, previous_letter);
                // A fatal check inside a helper only leaves that helper. This stops the sweep at
                // the first bad day, instead of repeating the failure for thousands of dates.
                if (::testing::Test::HasFailure()) return;
            }
        }
    }

    // Over all the years swept, each numbered key reached both ends of its range.
    void expect_ranges_covered() const {
        for (const auto& [prefix, range] : kNumberedKeys) {
            const auto seen = seen_.find(prefix);
            // Asserted because the next lines read through the iterator. A prefix that never
            // turned up at all fails here.
            ASSERT_NE(seen, seen_.end()) << prefix;
            // check_day already refuses numbers outside the range, so this finds the opposite
            // error: a range wider than what the calendar really reaches.
            EXPECT_EQ(seen->second.low, range.low) << prefix;
            EXPECT_EQ(seen->second.high, range.high) << prefix;
        }
    }

private:
    void check_day(const LiturgicalDay& day) {
        // Formatted only when a check fails.
        const auto where = [&day] { return date::date_key(day.date); };
        EXPECT_TRUE(kSeasons.contains(day.season)) << where() << " " << day.season;
        const LiturgicalColor* color = find_color(day.color_key);
        ASSERT_NE(color, nullptr) << where() << " " << day.color_key;
        // The day carries its own hex value and name next to the key, and these must agree with
        // the colour table.
        EXPECT_EQ(day.color_hex, color->hex) << where();
        EXPECT_EQ(day.color_name, color->name) << where();
        EXPECT_EQ(day.is_sunday, date::is_sunday(day.date)) << where();

        if (!kFixedKeys.contains(day.lectionary_key)) {
            const auto numbered = split_numbered(day.lectionary_key);
            ASSERT_TRUE(numbered) << where() << " " << day.lectionary_key;
            const auto range = kNumberedKeys.find(numbered->first);
            // A well-formed key with an unknown prefix fails here, before the range is read.
            ASSERT_NE(range, kNumberedKeys.end()) << where() << " " << day.lectionary_key;
            EXPECT_GE(numbered->second, range->second.low) << where() << " " << day.lectionary_key;
            EXPECT_LE(numbered->second, range->second.high) << where() << " " << day.lectionary_key;
            // The first number seen for a prefix becomes both low and high, and later ones widen
            // the pair. Numbers 4, 2 and 9 for one prefix give {4, 4}, then {2, 4}, then {2, 9}.
            auto [seen, fresh] = seen_.try_emplace(numbered->first, NumberRange{numbered->second, numbered->second});
            if (!fresh) {
                seen->second.low = std::min(seen->second.low, numbered->second);
                seen->second.high = std::max(seen->second.high, numbered->second);
            }
        }

        // A name missing from kAnyWeekdayNames counts as a Sunday name, so a new name that can
        // fall on a weekday has to be added to that set.
        if (day.special_name && !kAnyWeekdayNames.contains(*day.special_name)) {
            EXPECT_TRUE(day.is_sunday) << where() << " " << *day.special_name;
        }
        // Special Sundays from the configuration may only appear in the numbered weeks after
        // Pentecost. One showing up in Advent or Lent would mean that it had displaced the name of
        // that season.
        if (day.special_name && configured_names_.contains(*day.special_name)) {
            EXPECT_EQ(day.season, "ot") << where();
            EXPECT_TRUE(day.lectionary_key.starts_with("proper_")) << where();
        }
        // Sundays of Advent, Lent and Eastertide always carry their name.
        const bool named_season_sunday = day.is_sunday && (day.season == "advent" || day.lectionary_key.starts_with("lent_") ||
                                                           day.lectionary_key.starts_with("easter_"));
        // This holds one way only: such a Sunday must have a name, but a name may also appear on
        // other days.
        if (named_season_sunday) {
            EXPECT_TRUE(day.special_name) << where();
        }
    }

    // Ordinary-time days outside the season after Pentecost: 7 January up to the
    // Baptism, and Monday to Wednesday of Holy Week.
    static void check_ordinary_misc(const LiturgicalDay& day, Date baptism, Date palm_sunday) {
        if (day.lectionary_key != "ot_misc") return;
        // 7 January is included and the Baptism is not, so the stretch is empty when the Baptism
        // falls on 7 January.
        const bool before_baptism = day.date >= make(date::year_of(day.date), 1, 7) && day.date < baptism;
        // Counted from Palm Sunday, so it is positive after it. With Palm Sunday on 24 March 2024,
        // the 25th to the 27th give 1 to 3; Maundy Thursday would give 4 and has its own key.
        const long long after_palm = date::days_between(palm_sunday, day.date);
        EXPECT_TRUE(before_baptism || (after_palm >= 1 && after_palm <= 3)) << date::date_key(day.date);
        EXPECT_EQ(day.season_kr, "보통기간") << date::date_key(day.date);
    }

    static void check_letter_turn(const LiturgicalDay& day, Date advent_1, std::optional<std::string>& previous) {
        // The first day of a run has nothing to compare with and is only recorded.
        if (previous) {
            const bool turned = day.lectionary_year != *previous;
            // Comparing the two truth values tests both directions: the letter must change on the
            // first Sunday of Advent, and must not change on any other day, 1 January included.
            EXPECT_EQ(turned, day.date == advent_1) << date::date_key(day.date);
            if (turned) {
                // The cycle runs A, B, C and back to A.
                const std::string next = *previous == "A" ? "B" : *previous == "B" ? "C" : "A";
                EXPECT_EQ(day.lectionary_year, next) << date::date_key(day.date);
            }
        }
        // Updated after every day. If it were set only at a turn, the first day of a run would
        // never be recorded and nothing would be compared.
        previous = day.lectionary_year;
    }

    std::set<std::string, std::less<>> configured_names_;
    std::map<std::string, NumberRange, std::less<>> seen_;
};

TEST(LiturgicalSweep, EveryDateOfManyYearsKeepsTheInvariants) {
    const denom::DenomConfig& config = denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    // The configuration is loaded first because the constructor copies the names of its special
    // Sundays.
    Sweep sweep(config);
    // The short runs cover the lowest and highest years, and the long one 1018 years in a row.
    sweep.run_years(1, 2);
    sweep.run_years(1583, 2600);
    sweep.run_years(9998, 9999);
    // Has to come last: two years alone cannot be expected to reach both ends of every range, such
    // as epiphany_10, which needs a late Easter.
    sweep.expect_ranges_covered();
}

}  // namespace
}  // namespace harnoly::liturgical
