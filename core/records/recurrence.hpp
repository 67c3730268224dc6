// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Recurring events: RFC 5545 rules (RRULE text) read and expanded by libical.
// An event's DTSTART is its date at its start time (a date alone when it has
// none). Parsed rules and the dates they yield are cached per rule and start,
// so a month's or a day's series cost little after the first look. A rule is
// screened before libical sees it (core/records/rule_screen.hpp), and every
// walk libical makes has a budget of calls; a rule refused either way stays
// refused, at no further cost.
#pragma once

#include "core/calendar/date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::recurrence {

struct Expansion {
    // Occurrence dates within the asked range, ascending, each once.
    std::vector<Date> dates;
    // Why libical refused the rule; empty when it took it (dates is then
    // empty too).
    std::string rule_error;
};

// The occurrences of `rule` started at `start` (`start_time` "HH:MM", or ""
// for all day) that fall within [from, to]. A refused rule is reported on
// stderr, its control characters escaped, the first time it is refused.
// libical computes no dates after 2582.
Expansion expand(std::string_view rule, Date start, std::string_view start_time, Date from, Date to);

// A series' start is always its first occurrence, as RFC 5545 has DTSTART
// define the first instance, also when the rule itself does not fall on it
// (libical then leaves the start out; expand puts it first). A COUNT counts
// the start, so such a rule gives one date fewer of its own.
//
// Whether the rule itself falls on the start; true for a refused rule.
bool rule_falls_on_start(std::string_view rule, Date start, std::string_view start_time);

// Why `rule` is refused for that start (by the screen or by libical), or
// empty when it is taken.
std::string rule_problem(std::string_view rule, Date start, std::string_view start_time);

// `rule` as a message shows it: its control characters escaped, so that it
// cannot start a line or command a terminal, and cut after 200 bytes.
std::string shown_rule(std::string_view rule);

// Forgets every parsed rule and expanded date (memory and benchmarks).
void clear_cache();

// What expansion has cost so far (tests and benchmarks): rules read and
// screened, and calls of libical's icalrecur_iterator_next.
struct Effort {
    std::uint64_t rules_read = 0;
    std::uint64_t libical_steps = 0;
};
Effort effort();

enum class Frequency { daily, weekly, monthly, yearly };

// The repetition choices a dialog offers; build_rule turns them into rule text.
struct RuleChoice {
    Frequency frequency = Frequency::weekly;
    // Every n days, weeks, months or years (1 or more).
    int interval = 1;
    // Weekly: the weekdays, 0 = Monday .. 6 = Sunday (date::weekday_index);
    // empty means the start's weekday.
    std::vector<int> weekdays{};
    // Monthly: 0 repeats on the start's day number; 1..5 on that numbered
    // weekday of the month and -1 on the last, the weekday being the start's.
    // Only what is true of the start is taken: its own number, and -1 when
    // it is the last of its weekday in the month. Weekly days must hold the
    // start's weekday, so that the series falls on its own date.
    int week_of_month = 0;
    // Ends: after the occurrence on this date, or after this many
    // occurrences; never when neither is set (setting both is refused).
    std::optional<Date> until{};
    std::optional<int> count{};
};

// Which of its weekday in the month `d` is (1 to 5), and whether it is the
// last one.
int week_of_month(Date d);
bool last_of_its_weekday(Date d);

// RRULE text for `choice`, for an event starting on `start` (`timed`: it has a
// start time). Throws std::invalid_argument naming the choice that is wrong.
std::string build_rule(const RuleChoice& choice, Date start, bool timed);

// The choices build_rule would turn into exactly `rule`, so that a dialog can
// show a stored rule; no value for a rule the choices cannot say (one written
// by another program or by hand), which the dialog then keeps as it is.
std::optional<RuleChoice> choice_of(std::string_view rule, Date start, bool timed);

}  // namespace harnoly::recurrence
