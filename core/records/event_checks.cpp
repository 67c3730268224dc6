// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/event_checks.hpp"

#include "core/records/control_escape.hpp"
#include "core/records/event_alerts.hpp"
#include "core/records/recurrence.hpp"

#include <algorithm>
#include <string>

namespace harnoly::database {
namespace {

// The UTF-8 spaces besides ASCII white space that count as blank.
constexpr std::string_view kWideSpaces[] = {"\xC2\xA0", "\xE3\x80\x80"};

// The checks below all report through this throw, so check_fields stops at the first problem, and
// the order of its tests decides which message the caller gets.
[[noreturn]] void refuse(std::string_view where, const std::string& why) {
    throw InvalidEvent(std::string(where) + ": " + why);
}

bool has_controls(std::string_view text) {
    // char may be signed; without the cast, UTF-8 bytes from 0x80 up would be negative and count
    // as control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

void check_end_date(const std::string& end_date, Date d, std::string_view where) {
    if (end_date.empty())
        return;
    const std::optional<Date> end = date::parse_date_key(end_date);
    if (!end) {
        // The text is escaped here because it may hold anything; the messages further down show it
        // plain, as it has parsed as a date by then.
        refuse(where,
               "the end date '" + escape_controls(end_date) + "' is not a date of the form YYYY-MM-DD");
    }
    // An end on the start date itself is refused too; a one-day event leaves the end date empty.
    if (*end <= d)
        refuse(where, "the end date " + end_date + " is not after the start date " + date::date_key(d));
    if (date::days_between(d, *end) > kMaxSpanDays) {
        refuse(where, "the end date " + end_date + " lies more than " + std::to_string(kMaxSpanDays) +
                          " days after the start date " + date::date_key(d));
    }
}

void check_alerts(const std::vector<int>& alerts, std::string_view where) {
    // Duplicates count towards the limit, since the list is not passed through sorted_alerts
    // first.
    if (alerts.size() > kMaxAlerts)
        refuse(where, "more than " + std::to_string(kMaxAlerts) + " alerts");
    for (const int minutes : alerts) {
        if (!alert_in_bounds(minutes)) {
            refuse(where, "an alert " + std::to_string(minutes) + " minutes before the start lies outside " +
                              std::to_string(kMaxAlertMinutesAfter) + " minutes after to " +
                              std::to_string(kMaxAlertMinutesBefore) + " minutes before it");
        }
    }
}

}  // namespace

// Strips known spaces from the front until something else shows up, so empty text is blank. The
// wide spaces take two or three bytes each and are therefore matched as prefixes, not as single
// characters.
bool is_blank(std::string_view text) {
    while (!text.empty()) {
        const char c = text.front();
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            text.remove_prefix(1);
            continue;
        }
        bool wide = false;
        for (const std::string_view space : kWideSpaces) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                wide = true;
                break;
            }
        }
        if (!wide)
            return false;
    }
    return true;
}

bool is_clock_time(std::string_view text) {
    // The length is tested first, which keeps the fixed indexes below within the text.
    if (text.size() != 5 || text[2] != ':')
        return false;
    for (const std::size_t i : {0u, 1u, 3u, 4u}) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    // Relies on the digits checked above. "23:59" passes, while "24:00" gives 2 * 10 + 4 = 24 and
    // fails. For the minutes the first digit is enough, as any second digit keeps them below 60.
    return (text[0] - '0') * 10 + (text[1] - '0') < 24 && text[3] < '6';
}

void check_fields(const EventFields& fields, Date d, std::string_view where) {
    if (is_blank(fields.title))
        refuse(where, "the title is empty");
    for (const auto& [name, time] :
         {std::pair{"start", &fields.start_time}, std::pair{"end", &fields.end_time}}) {
        if (!time->empty() && !is_clock_time(*time)) {
            refuse(where, std::string("the ") + name + " time '" + escape_controls(*time) +
                              "' is not a time of the form HH:MM");
        }
    }
    if (!fields.end_time.empty() && fields.start_time.empty())
        refuse(where, "an end time needs a start time");
    check_end_date(fields.end_date, d, where);
    if (fields.uid.size() > kMaxUidBytes || has_controls(fields.uid))
        refuse(where, "the UID is longer than " + std::to_string(kMaxUidBytes) +
                          " bytes or holds control characters");
    // Comparing as text gives clock order because both times have passed as HH:MM. Equal times are
    // accepted, and with an end date an earlier clock time is fine: 22:00 to 01:00 ends on a later
    // day.
    if (fields.end_time < fields.start_time && !fields.end_time.empty() && fields.end_date.empty()) {
        refuse(where, "the end time " + fields.end_time + " lies before the start time " + fields.start_time);
    }
    check_alerts(fields.alerts, where);
    // Comes after the time checks, so rule_problem is given a start time that is either empty or
    // well formed.
    if (!fields.rule.empty()) {
        const std::string problem = recurrence::rule_problem(fields.rule, d, fields.start_time);
        if (!problem.empty())
            refuse(where,
                   "the repeat rule '" + recurrence::shown_rule(fields.rule) + "' is refused: " + problem);
    }
}

}  // namespace harnoly::database
