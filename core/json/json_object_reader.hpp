// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Checked reading of the members of a JSON object in a data file: every
// failure names the file, the member's path and what was expected.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace harnoly::json_file {

// Throws std::runtime_error "<path>: <what>".
[[noreturn]] void fail(const std::filesystem::path& path, std::string_view what);

// A JSON value as it would read in the file; containers by their kind.
std::string describe(const nlohmann::json& value);

// Reads the members of one JSON object, naming it as `where` in errors
// ("" for the top level, "special_sundays[2]" for a list element).
class ObjectReader {
public:
    ObjectReader(const std::filesystem::path& path, const nlohmann::json& object, std::string where)
        : path_(path), object_(object), where_(std::move(where)) {}

    const nlohmann::json* find(std::string_view key) const;
    const nlohmann::json& required(std::string_view key) const;

    std::string string(const nlohmann::json& value, std::string_view key) const;
    std::string required_string(std::string_view key) const { return string(required(key), key); }
    std::string optional_string(std::string_view key, std::string fallback) const;

    bool required_bool(std::string_view key) const;

    // An integer in [low, high]; `expectation` says so in words.
    int integer(const nlohmann::json& value, std::string_view key, long long low, long long high,
                std::string_view expectation) const;

    // Fails on the first member whose name is not in `known`, so a misspelt
    // member is not silently ignored.
    void only(std::initializer_list<std::string_view> known) const;

    [[noreturn]] void expected(std::string_view key, std::string_view expectation,
                               const nlohmann::json& got) const;

    // "month" at the top level, "special_sundays[2].month" inside a list element.
    std::string member(std::string_view key) const;

    const std::filesystem::path& path() const { return path_; }

private:
    const std::filesystem::path& path_;
    const nlohmann::json& object_;
    std::string where_;
};

}  // namespace harnoly::json_file
