// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/recurrence.hpp"

#include "core/records/control_escape.hpp"
#include "core/records/rule_parts.hpp"
#include "core/records/rule_screen.hpp"

#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace harnoly::recurrence {
namespace {

// The cache starts afresh past this many rules, so edited files cannot grow it without end.
constexpr std::size_t kMaxCachedRules = 20000;
// Ranges of up to this many months (a month view, a day) are worked out a
// month at a time and kept; longer ones (exports, listings over years) are
// walked once and not kept, so they neither fill the memory nor make libical
// search each month anew.
constexpr int kMaxCachedSpan = 3;
// The most of a rule's text a warning shows.
constexpr std::size_t kMaxShownRule = 200;

using DayNumber = int;

DayNumber day_number(Date d) { return std::chrono::sys_days(d).time_since_epoch().count(); }
Date from_day_number(DayNumber n) { return Date(std::chrono::sys_days(std::chrono::days(n))); }
int month_index(Date d) { return date::year_of(d) * 12 + date::month_of(d) - 1; }
std::string key_of(DayNumber n) { return date::date_key(from_day_number(n)); }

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

// The most libical calls a walk over the days [from, to] may take. libical
// gives one date and time a call, and the screen lets no rule fall more than
// kMaxTimesADay times a day, so every rule it passes completes within this
// over any range: a month gets 745 calls, the years 1 to 9999 of an export
// or a COUNT walk from its start the days they cover. More calls would mean
// libical going round in circles; the rule is then refused.
long call_budget(DayNumber from, DayNumber to) {
    return (static_cast<long>(to) - from + 1) * kMaxTimesADay + 1;
}

Effort g_effort;

struct IteratorDeleter {
    void operator()(icalrecur_iterator* it) const { icalrecur_iterator_free(it); }
};
using Iterator = std::unique_ptr<icalrecur_iterator, IteratorDeleter>;

// One rule with one start, parsed and screened once; its dates are worked
// out a month at a time as months are asked for (a rule with COUNT, whose
// iteration cannot start mid-way, is walked from its start as far as asked,
// and a long range in one walk).
class Series {
public:
    Series(std::string_view rule, Date start, std::string_view start_time) : start_(day_number(start)) {
        ++g_effort.rules_read;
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
        error_ = screen(parts_of(rule_), start);
        if (!error_.empty())
            return;
        Iterator first = new_iterator();
        if (!first) {
            error_ = "libical cannot expand it from " + date::date_key(start) + libical_reason();
            return;
        }
        if (rule_.count > 0)
            counting_ = std::move(first);
        if (!icaltime_is_null_time(rule_.until))
            last_ = day_number(date::make(rule_.until.year, static_cast<unsigned>(rule_.until.month),
                                          static_cast<unsigned>(rule_.until.day)));
    }

    // libical's reading of RSCALE is the one part it leaves to its caller to free.
    ~Series() { std::free(rule_.rscale); }
    Series(const Series&) = delete;
    Series& operator=(const Series&) = delete;

    const std::string& error() const { return error_; }

    void append_dates(DayNumber from, DayNumber to, std::vector<Date>& out) {
        from = std::max(from, start_);
        to = std::min(to, last_);
        if (from > to || !error_.empty())
            return;
        if (rule_.count > 0) {
            count_to(to);
            append_between(counted_, from, to, out);
            return;
        }
        const std::size_t first_new = out.size();
        const int first_month = month_index(from_day_number(from));
        const int last_month = month_index(from_day_number(to));
        if (last_month - first_month >= kMaxCachedSpan) {
            append_between(walk(from, to), from, to, out);
        } else {
            for (int m = first_month; m <= last_month && error_.empty(); ++m)
                append_between(month(m), from, to, out);
        }
        // The start is the first occurrence even when the rule passes it by.
        const Date start = from_day_number(start_);
        if (from == start_ && error_.empty() && (out.size() == first_new || out[first_new] != start))
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(first_new), start);
    }

    // Whether the rule itself falls on the start (libical leaves a start it
    // does not fall on out; the calendar counts it all the same).
    bool rule_falls_on_start() {
        if (rule_.count > 0) {
            count_to(start_);
            return !start_added_;
        }
        const std::vector<DayNumber>& days = month(month_index(from_day_number(start_)));
        return std::binary_search(days.begin(), days.end(), start_);
    }

private:
    Iterator new_iterator() const { return Iterator(icalrecur_iterator_new(rule_, dtstart_)); }

    void refuse(std::string why) {
        error_ = std::move(why);
        counting_.reset();
        counted_.clear();
        months_.clear();
    }

    // Adds the dates `it` gives up to `last`, each once, keeping the first
    // one past `last` in `beyond`; false once `it` has no more. Refuses the
    // rule when libical takes more than `budget` calls or goes back in time.
    bool collect(icalrecur_iterator* it, DayNumber last, long budget, std::vector<DayNumber>& days,
                 std::optional<DayNumber>& beyond) {
        DayNumber previous = days.empty() ? std::numeric_limits<DayNumber>::min() : days.back();
        for (long call = 0; call < budget; ++call) {
            ++g_effort.libical_steps;
            const icaltimetype t = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(t))
                return false;
            const DayNumber day =
                day_number(date::make(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)));
            if (day < previous) {
                refuse("libical gave its dates out of order, " + key_of(day) + " after " + key_of(previous));
                return false;
            }
            previous = day;
            if (day > last) {
                beyond = day;
                return true;
            }
            if (days.empty() || days.back() != day)
                days.push_back(day);
        }
        refuse("libical took more than " + std::to_string(budget) + " steps to reach " + key_of(last) +
               ", more than " + std::to_string(kMaxTimesADay) + " a day");
        return false;
    }

    // Walks a COUNT rule on to `to`, from where the last walk stopped.
    void count_to(DayNumber to) {
        if (!counting_ || to <= counted_to_)
            return;
        if (beyond_ && *beyond_ > to) {
            counted_to_ = to;
            return;
        }
        if (beyond_ && (counted_.empty() || counted_.back() != *beyond_))
            counted_.push_back(*beyond_);
        beyond_.reset();
        const bool first_walk = counted_to_ < start_;
        const bool more = collect(counting_.get(), to, call_budget(counted_to_ + 1, to), counted_, beyond_);
        counted_to_ = to;
        if (!more)
            counting_.reset();
        if (first_walk && error_.empty()) {
            const std::optional<DayNumber> first = counted_.empty() ? beyond_ : counted_.front();
            start_added_ = first != start_;
            if (start_added_)
                counted_.insert(counted_.begin(), start_);
        }
        // RFC 5545 counts the start as the first of COUNT: an added start
        // leaves room for one date fewer of the rule's.
        const auto room = static_cast<std::size_t>(rule_.count);
        if (start_added_ && counted_.size() >= room) {
            counted_.resize(room);
            counting_.reset();
            beyond_.reset();
        }
    }

    const std::vector<DayNumber>& month(int index) {
        const auto found = months_.find(index);
        if (found != months_.end())
            return found->second;
        const DayNumber first = day_number(date::make(index / 12, static_cast<unsigned>(index % 12 + 1), 1));
        const DayNumber last = day_number(date::last_day_of_month(index / 12, index % 12 + 1));
        return months_.emplace(index, walk(first, last)).first->second;
    }

    // The dates in [from, to] from one libical iterator placed at `from`.
    std::vector<DayNumber> walk(DayNumber from, DayNumber to) {
        std::vector<DayNumber> days;
        const std::optional<DayNumber> begin = start_for(from);
        Iterator it = begin ? iterator_on(*begin) : new_iterator();
        // Past libical's last year set_start fails; there are no dates to give.
        if (it && (begin || icalrecur_iterator_set_start(
                                it.get(), ical_time(from_day_number(from), 0, 0, dtstart_.is_date != 0)))) {
            std::optional<DayNumber> beyond;
            collect(it.get(), to, call_budget(begin.value_or(from), to), days, beyond);
            std::erase_if(days, [&](DayNumber d) { return d < from; });
        }
        return days;
    }

    // The day a walk from `from` begins on without set_start: the start,
    // when the walk holds it. libical's set_start of a weekly rule with an
    // INTERVAL steps from the start, at a cost growing with the years
    // between, so such a walk begins on the start moved on by whole
    // intervals instead, which gives the same dates from there.
    std::optional<DayNumber> start_for(DayNumber from) const {
        if (from <= start_)
            return start_;
        if (rule_.freq != ICAL_WEEKLY_RECURRENCE || rule_.interval <= 1)
            return std::nullopt;
        const int span = 7 * rule_.interval;
        return start_ + (from - start_) / span * span;
    }

    Iterator iterator_on(DayNumber day) const {
        if (day == start_)
            return new_iterator();
        const Date d = from_day_number(day);
        icaltimetype moved = dtstart_;
        moved.year = date::year_of(d);
        moved.month = date::month_of(d);
        moved.day = date::day_of(d);
        return Iterator(icalrecur_iterator_new(rule_, moved));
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
    // A COUNT rule's walk: libical's place in it, the dates so far, the day
    // it has looked up to and the first date it found past that.
    Iterator counting_;
    std::vector<DayNumber> counted_;
    DayNumber counted_to_ = start_ - 1;
    std::optional<DayNumber> beyond_;
    bool start_added_ = false;  // the rule passes the start by: it was put first
    std::unordered_map<int, std::vector<DayNumber>> months_;
};

std::mutex g_mutex;
std::unordered_map<std::string, std::unique_ptr<Series>> g_cache;

void warn_refused(std::string_view rule, Date start, const std::string& why) {
    std::cerr << "harnoly: the repeat rule '" << shown_rule(rule) << "' of the event on "
              << date::date_key(start) << " is refused: " << escape_controls(why)
              << "; the event is shown once, on its own date\n";
}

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
    if (!series->error().empty())
        warn_refused(rule, start, series->error());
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

// The choices offer only rules the start is an occurrence of: its own
// numbered weekday (the fifth too), and the last only when it is the last.
void check_week_of_month(int week, Date start) {
    const int own = week_of_month(start);
    const bool last = last_of_its_weekday(start);
    if (week == -1 && !last) {
        throw std::invalid_argument("repeat rule: " + date::date_key(start) +
                                    " is not the last of its weekday in the month");
    }
    if (week != -1 && week != own) {
        throw std::invalid_argument("repeat rule: the week of the month must be " + std::to_string(own) +
                                    (last ? " or -1 (last)" : "") + " for " + date::date_key(start) +
                                    ", not " + std::to_string(week));
    }
}

void check_weekdays(const std::vector<int>& weekdays, Date start) {
    const int own = date::weekday_index(start);
    if (!weekdays.empty() && std::find(weekdays.begin(), weekdays.end(), own) == weekdays.end()) {
        throw std::invalid_argument("repeat rule: the weekdays leave out " + std::string(kWeekdayCodes[own]) +
                                    ", the weekday of the start " + date::date_key(start));
    }
}

}  // namespace

Expansion expand(std::string_view rule, Date start, std::string_view start_time, Date from, Date to) {
    const std::lock_guard lock(g_mutex);
    Series& series = series_for(rule, start, start_time);
    Expansion expansion;
    if (!series.error().empty()) {
        expansion.rule_error = series.error();
        return expansion;
    }
    series.append_dates(day_number(from), day_number(to), expansion.dates);
    if (!series.error().empty()) {
        warn_refused(rule, start, series.error());
        expansion.dates.clear();
        expansion.rule_error = series.error();
    }
    return expansion;
}

std::string rule_problem(std::string_view rule, Date start, std::string_view start_time) {
    const std::lock_guard lock(g_mutex);
    return series_for(rule, start, start_time).error();
}

bool rule_falls_on_start(std::string_view rule, Date start, std::string_view start_time) {
    const std::lock_guard lock(g_mutex);
    Series& series = series_for(rule, start, start_time);
    return !series.error().empty() || series.rule_falls_on_start();
}

std::string shown_rule(std::string_view rule) {
    std::string shown = escape_controls(rule.substr(0, kMaxShownRule));
    if (rule.size() > kMaxShownRule)
        shown += "...";
    return shown;
}

void clear_cache() {
    const std::lock_guard lock(g_mutex);
    g_cache.clear();
}

Effort effort() {
    const std::lock_guard lock(g_mutex);
    return g_effort;
}

int week_of_month(Date d) { return (date::day_of(d) - 1) / 7 + 1; }

bool last_of_its_weekday(Date d) {
    return date::day_of(d) + 7 > date::day_of(date::last_day_of_month(date::year_of(d), date::month_of(d)));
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
        case Frequency::weekly: {
            const std::string days = weekday_list(
                choice.weekdays.empty() ? std::vector<int>{date::weekday_index(start)} : choice.weekdays);
            check_weekdays(choice.weekdays, start);
            rule = "FREQ=WEEKLY;BYDAY=" + days;
            break;
        }
        case Frequency::monthly:
            if (choice.week_of_month == 0) {
                rule = "FREQ=MONTHLY;BYMONTHDAY=" + std::to_string(date::day_of(start));
            } else {
                check_week_of_month(choice.week_of_month, start);
                rule = "FREQ=MONTHLY;BYDAY=" + std::to_string(choice.week_of_month) +
                       kWeekdayCodes[date::weekday_index(start)];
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
    icalrecurrencetype parsed = icalrecurrencetype_from_string(text.c_str());
    std::free(parsed.rscale);
    parsed.rscale = nullptr;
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
