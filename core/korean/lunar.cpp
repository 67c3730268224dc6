// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/korean/lunar.hpp"

#include "core/korean/lunar_corrections.hpp"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace harnoly::lunar {
namespace {

using DayNumber = int;  // days since 1970-01-01

DayNumber day_number(Date d) {
    return static_cast<DayNumber>(std::chrono::sys_days{d}.time_since_epoch().count());
}

Date date_of(DayNumber n) { return Date{std::chrono::sys_days{std::chrono::days{n}}}; }

struct IcuDay {
    int month;
    bool leap;
    int day;
};

// ICU's Korean calendar read in UTC, so a day number maps to its own civil
// date; the calendar works out the moon at the Korean meridian itself.
// Building one is slow, so each thread keeps one.
class KoreanCalendar {
public:
    KoreanCalendar() {
        UErrorCode status = U_ZERO_ERROR;
        calendar_.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                      icu::Locale("ko_KR@calendar=dangi"), status));
        check(status);
        if (std::string(calendar_->getType()) != "dangi") {
            throw std::runtime_error(std::string("ICU offers no Korean calendar (got \"") +
                                     calendar_->getType() + "\")");
        }
    }

    IcuDay at(DayNumber n) {
        UErrorCode status = U_ZERO_ERROR;
        // Noon, well away from either end of the day.
        calendar_->setTime(static_cast<UDate>(n) * U_MILLIS_PER_DAY + U_MILLIS_PER_DAY / 2, status);
        const IcuDay day{calendar_->get(UCAL_MONTH, status) + 1,
                         calendar_->get(UCAL_IS_LEAP_MONTH, status) != 0, calendar_->get(UCAL_DATE, status)};
        check(status);
        return day;
    }

private:
    static void check(UErrorCode status) {
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("ICU Korean calendar: ") + u_errorName(status));
    }

    std::unique_ptr<icu::Calendar> calendar_;
};

KoreanCalendar& korean_calendar() {
    thread_local KoreanCalendar calendar;
    return calendar;
}

struct MonthStart {
    int month;
    bool leap;
    DayNumber first;
};

// The months of one lunar year and the first day of the next year.
struct YearTable {
    std::vector<MonthStart> months;
    DayNumber end = 0;

    const MonthStart* find(int month, bool leap) const {
        const auto it = std::find_if(months.begin(), months.end(),
                                     [&](const MonthStart& m) { return m.month == month && m.leap == leap; });
        return it == months.end() ? nullptr : &*it;
    }
    DayNumber next_first(const MonthStart& m) const {
        const auto next = static_cast<std::size_t>(&m - months.data()) + 1;
        return next < months.size() ? months[next].first : end;
    }
};

// Lunar months last 29 or 30 days, so one look decides where the next begins.
DayNumber next_month_first(KoreanCalendar& calendar, DayNumber first) {
    return calendar.at(first + 29).day == 1 ? first + 29 : first + 30;
}

DayNumber previous_month_first(KoreanCalendar& calendar, DayNumber first) {
    return calendar.at(first - 30).day == 1 ? first - 30 : first - 29;
}

std::optional<DayNumber> corrected_first(int lunar_year, int month, bool leap) {
    for (const MonthStartCorrection& c : kMonthStartCorrections) {
        if (c.year == lunar_year && c.month == month && c.leap == leap)
            return day_number(c.first_day);
    }
    return std::nullopt;
}

YearTable build_year(int lunar_year) {
    KoreanCalendar& calendar = korean_calendar();
    // The lunar new year falls between 21 January and 20 February.
    DayNumber first = day_number(date::make(lunar_year, 2, 21));
    IcuDay day = calendar.at(first);
    first -= day.day - 1;
    while (day.month != 1 || day.leap) {
        first = previous_month_first(calendar, first);
        day = calendar.at(first);
    }
    YearTable table;
    while (true) {
        table.months.push_back(
            {day.month, day.leap, corrected_first(lunar_year, day.month, day.leap).value_or(first)});
        first = next_month_first(calendar, first);
        day = calendar.at(first);
        if (day.month == 1 && !day.leap)
            break;
    }
    table.end = corrected_first(lunar_year + 1, 1, false).value_or(first);
    return table;
}

// Lunar years from the one holding 1 January of the first covered year.
constexpr int kFirstTableYear = kFirstYear - 1;

class YearCache {
public:
    // Built on first use; the reference stays valid for the process.
    const YearTable& year(int lunar_year) {
        const std::lock_guard lock(mutex_);
        std::unique_ptr<YearTable>& slot = tables_.at(static_cast<std::size_t>(lunar_year - kFirstTableYear));
        if (!slot)
            slot = std::make_unique<YearTable>(build_year(lunar_year));
        return *slot;
    }

private:
    std::mutex mutex_;
    std::array<std::unique_ptr<YearTable>, kLastYear - kFirstTableYear + 1> tables_;
};

YearCache& cache() {
    static YearCache instance;
    return instance;
}

}  // namespace

std::optional<LunarDate> from_solar(Date d) {
    if (!covers(d))
        return std::nullopt;
    const DayNumber n = day_number(d);
    int lunar_year = date::year_of(d);
    const YearTable* table = &cache().year(lunar_year);
    if (n < table->months.front().first)
        table = &cache().year(--lunar_year);
    const auto after = std::upper_bound(table->months.begin(), table->months.end(), n,
                                        [](DayNumber x, const MonthStart& m) { return x < m.first; });
    const MonthStart& month = *(after - 1);
    return LunarDate{lunar_year, month.month, n - month.first + 1, month.leap};
}

std::optional<Date> to_solar(const LunarDate& lunar) {
    if (lunar.year < kFirstTableYear || lunar.year > kLastYear)
        return std::nullopt;
    const YearTable& table = cache().year(lunar.year);
    const MonthStart* month = table.find(lunar.month, lunar.leap);
    if (!month || lunar.day < 1 || lunar.day > table.next_first(*month) - month->first)
        return std::nullopt;
    const Date d = date_of(month->first + lunar.day - 1);
    if (!covers(d))
        return std::nullopt;
    return d;
}

}  // namespace harnoly::lunar
