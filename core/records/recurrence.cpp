// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/recurrence.hpp"

#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace harnoly::recurrence {
namespace {

// Guards against a hand-written rule that yields endless occurrences inside
// one month (BYHOUR, BYMINUTE) or a COUNT in the millions.
constexpr int kMaxStepsPerMonth = 5000;
constexpr int kMaxCountedOccurrences = 100000;
// The cache starts afresh past this many rules, so edited files cannot grow it without end.
constexpr std::size_t kMaxCachedRules = 20000;

constexpr const char* kWeekdayCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

using DayNumber = int;

DayNumber day_number(Date d) { return std::chrono::sys_days(d).time_since_epoch().count(); }
Date from_day_number(DayNumber n) { return Date(std::chrono::sys_days(std::chrono::days(n))); }
int month_index(Date d) { return date::year_of(d) * 12 + date::month_of(d) - 1; }

icaltimetype ical_time(Date d, int hour, int minute, bool is_date) {
    icaltimetype t = icaltime_null_time();
    t.year = date::year_of(d);
    t.month = date::month_of(d);
    t.day = date::day_of(d);
    t.hour = hour;
    t.minute = minute;
    t.is_date = is_date ? 1 : 0;
    return t;
}

// "HH:MM" as hour and minute; all day (no value) for empty or malformed text.
std::optional<std::pair<int, int>> clock_of(std::string_view start_time) {
    if (start_time.size() != 5 || start_time[2] != ':')
        return std::nullopt;
    const auto digit = [&](std::size_t i) { return start_time[i] - '0'; };
    for (const std::size_t i : {0u, 1u, 3u, 4u}) {
        if (start_time[i] < '0' || start_time[i] > '9')
            return std::nullopt;
    }
    return std::pair{digit(0) * 10 + digit(1), digit(3) * 10 + digit(4)};
}

// libical's account of its last error, as " (why)", or nothing without one.
std::string libical_reason() {
    if (icalerrno == ICAL_NO_ERROR)
        return "";
    return std::string(" (") + icalerror_strerror(icalerrno) + ")";
}

struct IteratorDeleter {
    void operator()(icalrecur_iterator* it) const { icalrecur_iterator_free(it); }
};
using Iterator = std::unique_ptr<icalrecur_iterator, IteratorDeleter>;

// One rule with one start, parsed once; its dates are worked out a month at
// a time as months are asked for (all at once for a rule with COUNT, whose
// iteration cannot start mid-way).
class Series {
public:
    Series(std::string_view rule, Date start, std::string_view start_time) : start_(day_number(start)) {
        const auto clock = clock_of(start_time);
        dtstart_ = ical_time(start, clock ? clock->first : 0, clock ? clock->second : 0, !clock);
        icalerror_clear_errno();
        rule_ = icalrecurrencetype_from_string(std::string(rule).c_str());
        if (rule_.freq == ICAL_NO_RECURRENCE) {
            error_ = "libical cannot read it" + libical_reason();
            return;
        }
        if (rule_.freq == ICAL_SECONDLY_RECURRENCE || rule_.freq == ICAL_MINUTELY_RECURRENCE ||
            rule_.freq == ICAL_HOURLY_RECURRENCE) {
            error_ = "repeats more often than daily, which a calendar of days does not show";
            return;
        }
        if (!new_iterator()) {
            error_ = "libical cannot expand it from " + date::date_key(start) + libical_reason();
            return;
        }
        if (!icaltime_is_null_time(rule_.until))
            last_ = day_number(date::make(rule_.until.year, static_cast<unsigned>(rule_.until.month),
                                          static_cast<unsigned>(rule_.until.day)));
        if (rule_.count > 0)
            counted_ = collect(new_iterator(), last_, kMaxCountedOccurrences);
    }

    const std::string& error() const { return error_; }

    void append_dates(DayNumber from, DayNumber to, std::vector<Date>& out) {
        from = std::max(from, start_);
        to = std::min(to, last_);
        if (from > to)
            return;
        if (rule_.count > 0) {
            append_between(counted_, from, to, out);
            return;
        }
        for (int m = month_index(from_day_number(from)); m <= month_index(from_day_number(to)); ++m) {
            append_between(month(m), from, to, out);
        }
    }

private:
    Iterator new_iterator() const { return Iterator(icalrecur_iterator_new(rule_, dtstart_)); }

    // Dates from `it` up to `last`, each once, at most `limit` steps.
    static std::vector<DayNumber> collect(Iterator it, DayNumber last, int limit) {
        std::vector<DayNumber> days;
        if (!it)
            return days;
        for (int step = 0; step < limit; ++step) {
            const icaltimetype t = icalrecur_iterator_next(it.get());
            if (icaltime_is_null_time(t))
                break;
            const DayNumber day =
                day_number(date::make(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)));
            if (day > last)
                break;
            if (days.empty() || days.back() != day)
                days.push_back(day);
        }
        return days;
    }

    const std::vector<DayNumber>& month(int index) {
        const auto found = months_.find(index);
        if (found != months_.end())
            return found->second;
        const Date first = date::make(index / 12, static_cast<unsigned>(index % 12 + 1), 1);
        const DayNumber last = day_number(date::last_day_of_month(index / 12, index % 12 + 1));
        std::vector<DayNumber> days;
        Iterator it = new_iterator();
        // Past libical's last year set_start fails; there are no dates to give.
        if (it && (day_number(first) <= start_ ||
                   icalrecur_iterator_set_start(it.get(), ical_time(first, 0, 0, dtstart_.is_date != 0)))) {
            days = collect(std::move(it), last, kMaxStepsPerMonth);
            std::erase_if(days, [&](DayNumber d) { return d < day_number(first); });
        }
        return months_.emplace(index, std::move(days)).first->second;
    }

    static void append_between(const std::vector<DayNumber>& days, DayNumber from, DayNumber to,
                               std::vector<Date>& out) {
        for (auto it = std::lower_bound(days.begin(), days.end(), from); it != days.end() && *it <= to;
             ++it) {
            out.push_back(from_day_number(*it));
        }
    }

    DayNumber start_;
    DayNumber last_ = std::numeric_limits<DayNumber>::max();
    icaltimetype dtstart_{};
    icalrecurrencetype rule_{};
    std::string error_;
    std::vector<DayNumber> counted_;
    std::unordered_map<int, std::vector<DayNumber>> months_;
};

std::mutex g_mutex;
std::unordered_map<std::string, std::unique_ptr<Series>> g_cache;

// The cached series for the rule and start; the caller holds g_mutex.
Series& series_for(std::string_view rule, Date start, std::string_view start_time) {
    // A month's query looks up every series: the key is built in one buffer kept for the next.
    static std::string key;
    key = date::date_key(start);
    key.append(" ").append(start_time).append(" ").append(rule);
    const auto found = g_cache.find(key);
    if (found != g_cache.end())
        return *found->second;
    if (g_cache.size() >= kMaxCachedRules)
        g_cache.clear();
    static const bool quiet = [] {
        icalerror_set_errors_are_fatal(0);
        return true;
    }();
    (void)quiet;
    auto series = std::make_unique<Series>(rule, start, start_time);
    if (!series->error().empty()) {
        std::cerr << "harnoly: the repeat rule '" << rule << "' of the event on " << date::date_key(start)
                  << " is refused: " << series->error() << "; the event is shown once, on its own date\n";
    }
    return *g_cache.emplace(key, std::move(series)).first->second;
}

std::string weekday_list(const std::vector<int>& weekdays) {
    std::vector<int> sorted = weekdays;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::string list;
    for (const int day : sorted) {
        if (day < 0 || day > 6)
            throw std::invalid_argument("repeat rule: weekday " + std::to_string(day) +
                                        " is not 0 (Monday) to 6 (Sunday)");
        if (!list.empty())
            list += ',';
        list += kWeekdayCodes[day];
    }
    return list;
}

}  // namespace

Expansion expand(std::string_view rule, Date start, std::string_view start_time, Date from, Date to) {
    const std::lock_guard lock(g_mutex);
    Series& series = series_for(rule, start, start_time);
    Expansion expansion;
    if (!series.error().empty()) {
        expansion.rule_error = series.error();
    } else {
        series.append_dates(day_number(from), day_number(to), expansion.dates);
    }
    return expansion;
}

std::string rule_problem(std::string_view rule, Date start, std::string_view start_time) {
    const std::lock_guard lock(g_mutex);
    return series_for(rule, start, start_time).error();
}

void clear_cache() {
    const std::lock_guard lock(g_mutex);
    g_cache.clear();
}

std::string build_rule(const RuleChoice& choice, Date start, bool timed) {
    if (choice.interval < 1) {
        throw std::invalid_argument("repeat rule: the interval must be 1 or more, not " +
                                    std::to_string(choice.interval));
    }
    if (choice.until && choice.count)
        throw std::invalid_argument("repeat rule: give an end date or a count, not both");
    if (choice.count && *choice.count < 1) {
        throw std::invalid_argument("repeat rule: the count must be 1 or more, not " +
                                    std::to_string(*choice.count));
    }
    if (choice.until && *choice.until < start) {
        throw std::invalid_argument("repeat rule: the end date " + date::date_key(*choice.until) +
                                    " lies before the start " + date::date_key(start));
    }

    std::string rule;
    switch (choice.frequency) {
        case Frequency::daily:
            rule = "FREQ=DAILY";
            break;
        case Frequency::weekly:
            rule = "FREQ=WEEKLY;BYDAY=" + weekday_list(choice.weekdays.empty()
                                                           ? std::vector<int>{date::weekday_index(start)}
                                                           : choice.weekdays);
            break;
        case Frequency::monthly:
            if (choice.week_of_month == 0) {
                rule = "FREQ=MONTHLY;BYMONTHDAY=" + std::to_string(date::day_of(start));
            } else if (choice.week_of_month == -1 ||
                       (choice.week_of_month >= 1 && choice.week_of_month <= 4)) {
                rule = "FREQ=MONTHLY;BYDAY=" + std::to_string(choice.week_of_month) +
                       kWeekdayCodes[date::weekday_index(start)];
            } else {
                throw std::invalid_argument(
                    "repeat rule: the week of the month must be 1 to 4 or -1 (last), not " +
                    std::to_string(choice.week_of_month));
            }
            break;
        case Frequency::yearly:
            rule = "FREQ=YEARLY";
            break;
    }
    if (choice.interval > 1)
        rule += ";INTERVAL=" + std::to_string(choice.interval);
    if (choice.count)
        rule += ";COUNT=" + std::to_string(*choice.count);
    if (choice.until) {
        // UNTIL takes the form of DTSTART: a date for all-day events, else the end of that day.
        std::string until = date::date_key(*choice.until);
        std::erase(until, '-');
        rule += ";UNTIL=" + until + (timed ? "T235959" : "");
    }
    return rule;
}

std::optional<RuleChoice> choice_of(std::string_view rule, Date start, bool timed) {
    const std::string text(rule);
    const icalrecurrencetype parsed = icalrecurrencetype_from_string(text.c_str());
    icalerror_clear_errno();
    RuleChoice choice;
    switch (parsed.freq) {
        case ICAL_DAILY_RECURRENCE:
            choice.frequency = Frequency::daily;
            break;
        case ICAL_WEEKLY_RECURRENCE:
            choice.frequency = Frequency::weekly;
            break;
        case ICAL_MONTHLY_RECURRENCE:
            choice.frequency = Frequency::monthly;
            break;
        case ICAL_YEARLY_RECURRENCE:
            choice.frequency = Frequency::yearly;
            break;
        default:
            return std::nullopt;
    }
    choice.interval = parsed.interval;
    if (parsed.count > 0)
        choice.count = parsed.count;
    if (!icaltime_is_null_time(parsed.until)) {
        choice.until = date::make(parsed.until.year, static_cast<unsigned>(parsed.until.month),
                                  static_cast<unsigned>(parsed.until.day));
    }
    for (int i = 0; i < ICAL_BY_DAY_SIZE && parsed.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int sunday_first = static_cast<int>(icalrecurrencetype_day_day_of_week(parsed.by_day[i])) - 1;
        if (choice.frequency == Frequency::weekly)
            choice.weekdays.push_back((sunday_first + 6) % 7);
        if (choice.frequency == Frequency::monthly)
            choice.week_of_month = icalrecurrencetype_day_position(parsed.by_day[i]);
    }
    try {
        if (build_rule(choice, start, timed) == rule)
            return choice;
    } catch (const std::invalid_argument&) {
        // Choices build_rule refuses cannot have made the rule.
    }
    return std::nullopt;
}

}  // namespace harnoly::recurrence
