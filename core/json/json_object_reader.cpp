// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/json/json_object_reader.hpp"

#include <algorithm>
#include <stdexcept>

namespace harnoly::json_file {

using nlohmann::json;

// Turns members of a parsed JSON object into C++ values, throwing on the first one that does not
// fit. Look-ups go through `find`, which reports absence as a null pointer, or `required`, which
// throws instead; the typed readers then check the kind before converting. Type and range failures
// meet in `expected`, which builds the member path and ends in `fail`.
void fail(const std::filesystem::path& path, std::string_view what) {
    throw std::runtime_error(path.string() + ": " + std::string(what));
}

std::string describe(const json& value) {
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "an array";
    return value.dump();
}

const json* ObjectReader::find(std::string_view key) const {
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

// A member that is present but holds JSON null is returned, not reported missing; the type check
// that follows rejects it.
const json& ObjectReader::required(std::string_view key) const {
    const json* value = find(key);
    if (!value) {
        const std::string what = "missing required key \"" + std::string(key) + "\"";
        fail(path_, where_.empty() ? what : where_ + ": " + what);
    }
    return *value;
}

std::string ObjectReader::string(const json& value, std::string_view key) const {
    if (!value.is_string())
        expected(key, "a string", value);
    return value.get<std::string>();
}

// The fallback serves only an absent key. A present value of another type, null included, still
// fails.
std::string ObjectReader::optional_string(std::string_view key, std::string fallback) const {
    const json* value = find(key);
    return value ? string(*value, key) : std::move(fallback);
}

bool ObjectReader::required_bool(std::string_view key) const {
    const json& value = required(key);
    if (!value.is_boolean())
        expected(key, "a boolean", value);
    return value.get<bool>();
}

// Callers must pass bounds that fit in an int, since the result is narrowed at the end. A number
// written with a fraction, such as 5.0, matches neither branch and is refused.
int ObjectReader::integer(const json& value, std::string_view key, long long low, long long high,
                          std::string_view expectation) const {
    bool in_range = false;
    // Tested first because the library's is_number_integer is also true for unsigned values. With
    // high = 9999, a value of 2^64 - 1 fails the unsigned comparison before it could be cast to a
    // negative number.
    if (value.is_number_unsigned()) {
        const auto n = value.get<unsigned long long>();
        in_range = n <= static_cast<unsigned long long>(high) && static_cast<long long>(n) >= low;
    } else if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        in_range = n >= low && n <= high;
    }
    if (!in_range)
        expected(key, expectation, value);
    return static_cast<int>(value.get<long long>());
}

void ObjectReader::only(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : object_.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            fail(path_, member(key) + ": unknown member");
        }
    }
}

void ObjectReader::expected(std::string_view key, std::string_view expectation, const json& got) const {
    fail(path_, member(key) + ": expected " + std::string(expectation) + ", got " + describe(got));
}

std::string ObjectReader::member(std::string_view key) const {
    return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
}

}  // namespace harnoly::json_file
