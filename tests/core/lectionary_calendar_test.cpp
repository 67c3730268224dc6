// The shipped lectionary against the keys the calendar engine gives real dates.
#include "core/denom.hpp"
#include "core/lectionary.hpp"
#include "core/liturgical.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace harnoly::lectionary {
namespace {

// Keys held only so that weekdays show the Sunday or feast before them.
const std::set<std::string, std::less<>> kWeekdayOnlyKeys = {"epiphany_2", "epiphany_10", "lent_6", "easter_1",
                                                              "proper_29"};

TEST(LectionaryCalendar, EveryDateOutsideOrdinaryMiscFindsAFullEntry) {
    denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
    // Goes through 301 years day by day, so that early and late Easters and both lengths of year
    // come up. The assertions are fatal: one bad key would otherwise be reported for a great many
    // dates.
    for (int year = 1900; year <= 2200; ++year) {
        const easter::KeyDates table = easter::get_key_dates(year);
        // Stops when the year changes, so leap years need no special case.
        for (Date d = date::make(year, 1, 1); date::year_of(d) == year; d = date::add_days(d, 1)) {
            const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, table);
            const ReadingSet* set = get_readings(day.lectionary_key, day.lectionary_year);
            if (day.lectionary_key == "ot_misc") {
                // Days with this key have no readings, and an entry for it would be an error. The
                // continue skips the checks that need one.
                ASSERT_EQ(set, nullptr) << date::date_key(d);
                continue;
            }
            ASSERT_NE(set, nullptr) << date::date_key(d) << " " << day.lectionary_key << " " << day.lectionary_year;
            ASSERT_TRUE(set->title && set->ot && set->psalm && set->epistle && set->gospel)
                << date::date_key(d) << " " << day.lectionary_key;
            if (day.is_sunday) {
                // These entries may stand behind a weekday but must not be what a Sunday shows:
                // proper_29 on a Monday passes, on a Sunday it fails.
                ASSERT_FALSE(kWeekdayOnlyKeys.contains(day.lectionary_key))
                    << date::date_key(d) << " is a Sunday with " << day.lectionary_key;
            }
        }
    }
}

}  // namespace
}  // namespace harnoly::lectionary
