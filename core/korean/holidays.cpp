// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/korean/holidays.hpp"

#include "core/korean/lunar.hpp"
#include "core/system/paths.hpp"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

namespace harnoly::holidays {
namespace {

struct Occurrence {
    Date date;
    const HolidayRule* rule;  // null for a one-off holiday
    const OneOffHoliday* one_off;
};

std::optional<Date> rule_date(const HolidayRule& rule, int year) {
    if (rule.calendar == Calendar::lunar)
        return lunar::to_solar({year, rule.month, rule.day, rule.leap});
    const Date d = date::make(year, static_cast<unsigned>(rule.month), static_cast<unsigned>(rule.day));
    return d.ok() ? std::optional<Date>(d) : std::nullopt;
}

// Rules of the years around `year` as well, so that a holiday or substitute
// crossing the turn of the year is found. A lunar year begins on 21 January
// at the earliest and offsets reach kMaxOffset days, so the next year's lunar rules
// never reach back into `year` (and substitutes only move forward); skipping
// them spares working out another lunar year.
std::vector<Occurrence> occurrences_around(const HolidayData& data, int year) {
    std::vector<Occurrence> found;
    for (int y = year - 1; y <= year + 1; ++y) {
        for (const HolidayRule& rule : data.rules) {
            if (!in_years(rule.years, y) || (y > year && rule.calendar == Calendar::lunar))
                continue;
            const auto base = rule_date(rule, y);
            if (!base)
                continue;
            for (const int offset : rule.offsets)
                found.push_back({date::add_days(*base, offset), &rule, nullptr});
        }
    }
    for (const OneOffHoliday& one_off : data.one_offs) {
        if (std::abs(date::year_of(one_off.date) - year) <= 1)
            found.push_back({one_off.date, nullptr, &one_off});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.date < b.date; });
    return found;
}

const SubstituteRule* substitute_rule(const HolidayData& data, const std::string& key, int year) {
    for (const SubstituteRule& rule : data.substitutes) {
        if (in_years(rule.years, year) &&
            std::find(rule.keys.begin(), rule.keys.end(), key) != rule.keys.end()) {
            return &rule;
        }
    }
    return nullptr;
}

// The holidays of one date that lose their day off and are owed a substitute.
// On a weekend each holiday whose rule names that day (or other holidays, when
// it shares the date) loses it; on a weekday one holiday keeps the day and
// the others sharing it lose theirs.
std::vector<const HolidayRule*> owed_substitutes(const HolidayData& data,
                                                 std::span<const Occurrence> same_day) {
    const Date d = same_day.front().date;
    const int weekday = date::weekday_index(d);
    const bool shared = same_day.size() > 1;
    std::vector<const HolidayRule*> owed;
    for (const Occurrence& o : same_day) {
        if (!o.rule)
            continue;
        const SubstituteRule* rule = substitute_rule(data, o.rule->key, date::year_of(d));
        if (!rule)
            continue;
        const bool by_weekend = (weekday == 5 && rule->on_saturday) || (weekday == 6 && rule->on_sunday);
        if (by_weekend || (shared && rule->on_other_holiday))
            owed.push_back(o.rule);
    }
    if (weekday < 5 && owed.size() > same_day.size() - 1)
        owed.resize(same_day.size() - 1);
    return owed;
}

struct DateOrder {
    bool operator()(const Holiday& h, Date d) const { return h.date < d; }
    bool operator()(Date d, const Holiday& h) const { return d < h.date; }
};

Holiday to_holiday(const Occurrence& o) {
    if (o.one_off)
        return {o.date, o.one_off->key, o.one_off->name_ko, o.one_off->name_en, false, true};
    return {o.date, o.rule->key, o.rule->name_ko, o.rule->name_en, false, false};
}

}  // namespace

std::vector<Holiday> compute_year(const HolidayData& data, int year) {
    const std::vector<Occurrence> found = occurrences_around(data, year);
    std::vector<Date> taken;
    for (const Occurrence& o : found)
        taken.push_back(o.date);  // sorted: `found` is
    std::vector<Holiday> substitutes;
    const auto is_free = [&](Date d) {
        return date::weekday_index(d) < 5 && !std::binary_search(taken.begin(), taken.end(), d) &&
               std::none_of(substitutes.begin(), substitutes.end(),
                            [&](const Holiday& h) { return h.date == d; });
    };
    for (auto first = found.begin(); first != found.end();) {
        const auto last =
            std::find_if(first, found.end(), [&](const Occurrence& o) { return o.date != first->date; });
        for (const HolidayRule* owed : owed_substitutes(data, std::span<const Occurrence>(first, last))) {
            Date d = date::add_days(first->date, 1);
            while (!is_free(d))
                d = date::add_days(d, 1);
            substitutes.push_back(
                {d, owed->key, data.substitute_name_ko, data.substitute_name_en, true, false});
        }
        first = last;
    }

    std::vector<Holiday> result;
    for (const Occurrence& o : found) {
        if (date::year_of(o.date) == year)
            result.push_back(to_holiday(o));
    }
    for (Holiday& h : substitutes) {
        if (date::year_of(h.date) == year)
            result.push_back(std::move(h));
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const Holiday& a, const Holiday& b) { return a.date < b.date; });
    return result;
}

std::span<const Holiday> YearHolidays::on(Date d) const {
    const auto [first, last] = std::equal_range(holidays_.begin(), holidays_.end(), d, DateOrder{});
    return {first, last};
}

namespace {

// The data file and the years worked out from it, shared by all threads.
class Store {
public:
    std::shared_ptr<const YearHolidays> year(int y) {
        const std::lock_guard lock(mutex_);
        for (const auto& [cached_year, holidays] : years_) {
            if (cached_year == y)
                return holidays;
        }
        if (!data_)
            data_ = read_holiday_data(file_ ? *file_ : paths::resource_file("holidays_kr.json"));
        auto holidays = std::make_shared<const YearHolidays>(compute_year(*data_, y));
        // A month view spans two years at most; a few more serve a run of lookups.
        if (years_.size() == kKeptYears)
            years_.erase(years_.begin());
        years_.emplace_back(y, holidays);
        return holidays;
    }

    void use_file(std::filesystem::path file) {
        const std::lock_guard lock(mutex_);
        file_ = std::move(file);
        data_.reset();
        years_.clear();
    }

private:
    static constexpr std::size_t kKeptYears = 8;
    std::mutex mutex_;
    std::optional<std::filesystem::path> file_;
    std::optional<HolidayData> data_;
    std::vector<std::pair<int, std::shared_ptr<const YearHolidays>>> years_;
};

Store& store() {
    static Store instance;
    return instance;
}

}  // namespace

std::shared_ptr<const YearHolidays> of_year(int year) { return store().year(year); }

std::vector<Holiday> on(Date d) {
    const std::span<const Holiday> found = of_year(date::year_of(d))->on(d);
    return {found.begin(), found.end()};
}

void set_file(std::filesystem::path file) { store().use_file(std::move(file)); }

}  // namespace harnoly::holidays
