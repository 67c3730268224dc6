// A year's key dates: Easter and the days counted from it, Advent, Epiphany,
// and the denomination's special Sundays.
#pragma once

#include "core/date.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace harnoly::easter {

// Key-date name to date for one year, in insertion order. Setting an existing
// key replaces its date in place.
class KeyDates {
public:
    using Entry = std::pair<std::string, Date>;

    void set(std::string_view key, Date d);
    // Null when the table has no such key.
    const Date* find(std::string_view key) const;
    // Throws std::out_of_range naming the key when it is missing.
    Date at(std::string_view key) const;

    void reserve(std::size_t n) { entries_.reserve(n); }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

Date calculate_easter(int year);
Date advent_1(int year);
KeyDates get_key_dates(int year);

}  // namespace harnoly::easter
