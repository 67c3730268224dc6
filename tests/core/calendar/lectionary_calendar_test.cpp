// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The shipped lectionary against the days the calendar engine gives real dates.
#include "core/calendar/day_names.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/calendar/liturgical.hpp"

#include <gtest/gtest.h>

#include <string>

namespace harnoly::lectionary {
namespace {

// "첫째" .. "아홉째": the ordinals the lectionary titles write.
const char* const kOrdinals[] = {"",       "첫째",   "둘째",   "셋째",   "넷째",
                                 "다섯째", "여섯째", "일곱째", "여덟째", "아홉째"};

// Every date reads a full entry, and a Sunday of the Epiphany, Lent and Easter
// seasons reads the title of its own week: the Sunday after the Baptism is in
// week 2 and reads "the second Sunday after Epiphany".
TEST(LectionaryCalendar, EveryDateReadsAFullEntryWhoseTitleAgreesWithItsWeek) {
    denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
    for (int year = 1900; year <= 2200; ++year) {
        const easter::YearDates table = easter::get_year_dates(year);
        for (Date d = date::make(year, 1, 1); date::year_of(d) == year; d = date::add_days(d, 1)) {
            const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, table);
            const ReadingSet* set = get_readings(day.lectionary_key(), day.lectionary_year());
            ASSERT_NE(set, nullptr) << date::date_key(d) << " " << day.lectionary_key() << " "
                                    << day.year_letter;
            ASSERT_TRUE(set->title && set->ot && set->psalm && set->epistle && set->gospel)
                << date::date_key(d) << " " << day.lectionary_key();
            using liturgical::NameKind;
            const NameKind kind = day.readings.kind;
            const bool seasonal_sunday =
                day.is_sunday && (kind == NameKind::epiphany_sunday || kind == NameKind::lent_sunday ||
                                  kind == NameKind::easter_sunday);
            if (seasonal_sunday) {
                ASSERT_NE(set->title->find(kOrdinals[day.week]), std::string::npos)
                    << date::date_key(d) << " week " << day.week << " reads " << *set->title;
            }
        }
    }
}

}  // namespace
}  // namespace harnoly::lectionary
