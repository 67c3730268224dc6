// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/korean/holiday_data.hpp"

#include "core/json/json_file.hpp"
#include "core/json/json_object_reader.hpp"

#include <algorithm>
#include <set>

namespace harnoly::holidays {
namespace {

using json_file::ObjectReader;
using nlohmann::json;

// Reads the holiday data file into rules, substitute rules and one-off days, and stops at the
// first member that breaks the format. `read_holiday_data` walks the top level and hands each list
// element, wrapped in an `ObjectReader` that knows its path, to the reader for its kind. Those
// readers refuse unknown members first and then convert the rest. Holidays must be read before
// substitutes, because their keys form the set that substitutes are checked against.
std::string element(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// An empty list passes; callers that need an entry test for that themselves.
const json& list_member(const ObjectReader& reader, std::string_view key) {
    const json& list = reader.required(key);
    if (!list.is_array())
        reader.expected(key, "an array", list);
    return list;
}

// The reader returned refers to the parent's path and to `value` without copying them, so both
// must outlive it. Paths nest: the first range of the fourth holiday is named
// "holidays[3].years[0]".
ObjectReader object_element(const ObjectReader& parent, std::string_view list, const json& value,
                            std::size_t index) {
    const std::string where = parent.member(element(list, index));
    if (!value.is_object())
        json_file::fail(parent.path(), where + ": expected an object, got " + json_file::describe(value));
    return ObjectReader(parent.path(), value, where);
}

std::string name(const ObjectReader& reader, std::string_view key) {
    std::string text = reader.required_string(key);
    // A string of blanks is accepted; only zero length is refused.
    if (text.empty())
        reader.expected(key, "a non-empty string", json(text));
    return text;
}

// The text is thrown away; the call is made so that a note that is not a string fails.
void check_note(const ObjectReader& reader) { reader.optional_string("note", ""); }

// Ranges are kept in file order and may overlap, which does no harm to `in_years`, as one match is
// enough.
std::vector<YearRange> read_years(const ObjectReader& parent) {
    const json& list = list_member(parent, "years");
    if (list.empty())
        parent.expected("years", "at least one range of years", list);
    std::vector<YearRange> years;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ObjectReader reader = object_element(parent, "years", list[i], i);
        reader.only({"from", "to"});
        YearRange range;
        range.from = reader.integer(reader.required("from"), "from", date::kMinYear, date::kMaxYear,
                                    "a year from 1 to 9999");
        // Without "to", the range keeps the default end that YearRange gives it. When present, its
        // lower bound is the "from" just read, so 2000 with 1999 fails and a single year is
        // written with both equal.
        if (const json* to = reader.find("to")) {
            range.to = reader.integer(*to, "to", range.from, date::kMaxYear,
                                      "a year from " + std::to_string(range.from) + " (\"from\") to 9999");
        }
        years.push_back(range);
    }
    return years;
}

void read_date_rule(const ObjectReader& parent, HolidayRule& rule) {
    const json& value = parent.required("date");
    if (!value.is_object())
        parent.expected("date", "an object", value);
    const ObjectReader reader(parent.path(), value, parent.member("date"));
    reader.only({"calendar", "month", "day", "leap"});
    const std::string calendar = reader.required_string("calendar");
    if (calendar == "solar") {
        rule.calendar = Calendar::solar;
    } else if (calendar == "lunar") {
        rule.calendar = Calendar::lunar;
    } else {
        // This call does not return, so the calendar is settled for the checks below.
        reader.expected("calendar", "\"solar\" or \"lunar\"", reader.required("calendar"));
    }
    rule.month = reader.integer(reader.required("month"), "month", 1, 12, "an integer from 1 to 12");
    // The month has to be validated first, since it selects the limit. Solar February allows 29
    // because the year used is 2000, solar April allows 30, and a lunar month allows 30 whatever
    // its number.
    const int last_day = rule.calendar == Calendar::lunar
                             ? 30
                             : date::day_of(date::last_day_of_month(2000, rule.month));  // a leap year
    rule.day = reader.integer(reader.required("day"), "day", 1, last_day,
                              "an integer from 1 to " + std::to_string(last_day));
    if (const json* leap = reader.find("leap")) {
        if (!leap->is_boolean())
            reader.expected("leap", "a boolean", *leap);
        // An explicit false is fine for a solar date; only true is refused.
        if (leap->get<bool>() && rule.calendar != Calendar::lunar) {
            reader.expected("leap", "false for a solar date", *leap);
        }
        rule.leap = leap->get<bool>();
    }
}

// Leaving "days" out means the one offset 0. A list is kept in its written order: [-1, 0, 1] is
// accepted, while [0, 1, 0] fails at "days[2]".
std::vector<int> read_offsets(const ObjectReader& reader) {
    const json* list = reader.find("days");
    if (!list)
        return {0};
    if (!list->is_array() || list->empty())
        reader.expected("days", "a non-empty array of day offsets", *list);
    std::vector<int> offsets;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const int offset = reader.integer((*list)[i], element("days", i), -kMaxOffset, kMaxOffset,
                                          "an integer from -7 to 7");
        if (std::find(offsets.begin(), offsets.end(), offset) != offsets.end()) {
            reader.expected(element("days", i), "an offset not listed before", (*list)[i]);
        }
        offsets.push_back(offset);
    }
    return offsets;
}

// The date, offsets and years are separate readers over the same object, so their errors share its
// path. Whether the key is unique is left to the caller, which sees all the rules.
HolidayRule read_rule(const ObjectReader& reader) {
    reader.only({"key", "name_ko", "name_en", "date", "days", "years", "note"});
    check_note(reader);
    HolidayRule rule;
    rule.key = name(reader, "key");
    rule.name_ko = name(reader, "name_ko");
    rule.name_en = name(reader, "name_en");
    read_date_rule(reader, rule);
    rule.offsets = read_offsets(reader);
    rule.years = read_years(reader);
    return rule;
}

// `known_keys` must already hold every holiday key, or a valid reference would be refused.
SubstituteRule read_substitute(const ObjectReader& reader, const std::set<std::string>& known_keys) {
    reader.only({"holidays", "when", "years", "note"});
    check_note(reader);
    SubstituteRule rule;
    const json& keys = list_member(reader, "holidays");
    if (keys.empty())
        reader.expected("holidays", "at least one holiday key", keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::string key = reader.string(keys[i], element("holidays", i));
        if (!known_keys.contains(key))
            reader.expected(element("holidays", i), "the key of a holiday above", keys[i]);
        rule.keys.push_back(std::move(key));
    }
    const json& when = list_member(reader, "when");
    if (when.empty())
        reader.expected("when", "at least one of \"saturday\", \"sunday\", \"holiday\"", when);
    for (std::size_t i = 0; i < when.size(); ++i) {
        const std::string word = reader.string(when[i], element("when", i));
        // Each word selects the flag to set, and an unknown word leaves the pointer null. Order
        // does not matter, and a repeated word just sets its flag again.
        bool* flag = word == "saturday"  ? &rule.on_saturday
                     : word == "sunday"  ? &rule.on_sunday
                     : word == "holiday" ? &rule.on_other_holiday
                                         : nullptr;
        if (!flag)
            reader.expected(element("when", i), "\"saturday\", \"sunday\" or \"holiday\"", when[i]);
        *flag = true;
    }
    rule.years = read_years(reader);
    return rule;
}

OneOffHoliday read_one_off(const ObjectReader& reader) {
    reader.only({"date", "key", "name_ko", "name_en", "note"});
    check_note(reader);
    const json& text = reader.required("date");
    const auto d = date::parse_date_key(reader.string(text, "date"));
    // The error quotes the original JSON value, since there is no parsed date to show.
    if (!d)
        reader.expected("date", "a date of the form YYYY-MM-DD", text);
    // The values must follow the field order of OneOffHoliday. Braces also fix evaluation from
    // left to right, so a bad key is reported before a bad name.
    return {*d, name(reader, "key"), name(reader, "name_ko"), name(reader, "name_en")};
}

}  // namespace

// Both ends count: with 2000 to 2005 and 2010 to 2010, the year 2005 matches and 2006 does not. An
// empty list matches no year.
bool in_years(const std::vector<YearRange>& years, int year) {
    return std::any_of(years.begin(), years.end(),
                       [&](const YearRange& r) { return year >= r.from && year <= r.to; });
}

HolidayData read_holiday_data(const std::filesystem::path& file) {
    // Must stay alive until the function returns, as the readers below hold references into it.
    const json root = json_file::read(file);
    if (!root.is_object())
        json_file::fail(file, "top level: expected a JSON object, got " + json_file::describe(root));
    const ObjectReader top(file, root, "");
    top.only({"substitute_name", "holidays", "substitutes", "one_off", "note"});
    check_note(top);

    HolidayData data;
    const json& substitute_name = top.required("substitute_name");
    if (!substitute_name.is_object())
        top.expected("substitute_name", "an object", substitute_name);
    const ObjectReader names(file, substitute_name, "substitute_name");
    names.only({"name_ko", "name_en"});
    data.substitute_name_ko = name(names, "name_ko");
    data.substitute_name_en = name(names, "name_en");

    std::set<std::string> keys;
    // The three lists must be present even when they have no entries.
    const json& rules = list_member(top, "holidays");
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const ObjectReader reader = object_element(top, "holidays", rules[i], i);
        HolidayRule rule = read_rule(reader);
        // The set takes its own copy of the key, so the rule can be moved into the result
        // afterwards.
        if (!keys.insert(rule.key).second)
            reader.expected("key", "a key not used by another holiday", json(rule.key));
        data.rules.push_back(std::move(rule));
    }
    const json& substitutes = list_member(top, "substitutes");
    for (std::size_t i = 0; i < substitutes.size(); ++i) {
        data.substitutes.push_back(
            read_substitute(object_element(top, "substitutes", substitutes[i], i), keys));
    }
    // Keys of one-off days do not join the set, so a substitute rule cannot name one that is not
    // also a holiday key.
    const json& one_offs = list_member(top, "one_off");
    for (std::size_t i = 0; i < one_offs.size(); ++i) {
        data.one_offs.push_back(read_one_off(object_element(top, "one_off", one_offs[i], i)));
    }
    return data;
}

}  // namespace harnoly::holidays
