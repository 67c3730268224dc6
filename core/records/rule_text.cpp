// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/rule_text.hpp"

#include "core/records/recurrence.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace harnoly::recurrence {
namespace {

// The rule's parts, "NAME=value" each, as written.
std::vector<std::string_view> parts_of_text(std::string_view rule) {
    std::vector<std::string_view> parts;
    while (!rule.empty()) {
        // Without another ';' find gives npos, which min turns into the rest of the text, so the
        // last part needs no separator after it.
        const std::size_t end = std::min(rule.find(';'), rule.size());
        // Skips the empty pieces that a doubled or trailing ';' leaves.
        if (end > 0)
            parts.push_back(rule.substr(0, end));
        // Capped because remove_prefix past the end of a view is undefined.
        rule.remove_prefix(std::min(end + 1, rule.size()));
    }
    return parts;
}

// RFC 5545 names are case-insensitive.
bool named(std::string_view part, std::string_view name) {
    // The size test comes first so that the '=' lookup and the comparison stay inside `part`. The
    // '=' must follow the name directly: "COUNTER=3" is not COUNT.
    if (part.size() <= name.size() || part[name.size()] != '=')
        return false;
    return std::equal(name.begin(), name.end(), part.begin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

// `rule` without its COUNT and UNTIL, then `end`.
std::string with_end(std::string_view rule, const std::string& end) {
    std::string out;
    for (const std::string_view part : parts_of_text(rule)) {
        if (named(part, "COUNT") || named(part, "UNTIL"))
            continue;
        if (!out.empty())
            out += ';';
        out += part;
    }
    return out + ";" + end;
}

}  // namespace

std::string rule_until(std::string_view rule, Date last, bool timed) {
    std::string until = date::date_key(last);
    // A key such as 2026-03-01 becomes 20260301; a timed series then ends on
    // UNTIL=20260301T235959, late enough for an occurrence at any hour of that day.
    std::erase(until, '-');
    return with_end(rule, "UNTIL=" + until + (timed ? "T235959" : ""));
}

std::string rule_with_count(std::string_view rule, int count) {
    return with_end(rule, "COUNT=" + std::to_string(count));
}

std::optional<int> rule_count(std::string_view rule) {
    for (const std::string_view part : parts_of_text(rule)) {
        if (!named(part, "COUNT"))
            continue;
        const std::string_view digits = part.substr(6);
        int count = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
        // Digits must fill the whole value: "10x", an empty value and a number too large for int
        // all give no count.
        if (error == std::errc() && end == digits.data() + digits.size())
            return count;
        return std::nullopt;
    }
    return std::nullopt;
}

std::string rule_moved(std::string_view rule, Date from, Date to, bool timed) {
    const std::optional<RuleChoice> choice = choice_of(rule, from, timed);
    if (!choice || from == to)
        return std::string(rule);
    RuleChoice moved = *choice;
    // floor_mod keeps the shift within 0 to 6 for moves back too: two days earlier is 5, and
    // weekday 4 becomes (4 + 5) % 7 = 2.
    const auto shift = static_cast<int>(date::floor_mod(date::days_between(from, to), 7));
    for (int& day : moved.weekdays)
        day = (day + shift) % 7;
    // A numbered week stays numbered, even when `to` is also the last of its weekday.
    if (moved.week_of_month != 0)
        moved.week_of_month = moved.week_of_month == -1 && last_of_its_weekday(to) ? -1 : week_of_month(to);
    try {
        return build_rule(moved, to, timed);
    } catch (const std::invalid_argument&) {
        return std::string(rule);  // an end before the new start: kept, the start alone then
    }
}

WrittenRule written_rule(std::string_view rule, Date start, std::string_view start_time) {
    if (rule_falls_on_start(rule, start, start_time))
        return {std::string(rule), false};
    // Without a count, an end doesn't depend on whether the start is counted, so the text stands.
    if (!rule_count(rule))
        return {std::string(rule), true};
    const Expansion all = expand(rule, start, start_time, start, date::make(date::kMaxYear, 12, 31));
    if (all.dates.size() <= 1)
        return {"", false};  // the start alone: no rule says that but none at all
    // Relies on expand listing its dates in ascending order.
    return {rule_until(rule, all.dates.back(), !start_time.empty()), true};
}

}  // namespace harnoly::recurrence
