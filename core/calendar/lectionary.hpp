// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The lectionary readings of lectionary.json, by RCL year letter and lectionary key.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::lectionary {

// One entry of the file; an absent member has no value.
struct ReadingSet {
    std::optional<std::string> title, ot, psalm, epistle, gospel;

    // None of the five members is present.
    bool empty() const;

    bool operator==(const ReadingSet&) const = default;
};

struct ReadingField {
    const char* name;  // "ot", "psalm", "epistle", "gospel"
    std::optional<std::string> ReadingSet::*member;
};

// The four readings in the order they are read.
inline constexpr std::array<ReadingField, 4> kReadingFields{{
    {"ot", &ReadingSet::ot},
    {"psalm", &ReadingSet::psalm},
    {"epistle", &ReadingSet::epistle},
    {"gospel", &ReadingSet::gospel},
}};

// The file cannot be used: every lookup throws this until it can.
struct UnreadableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The entry under `lectionary_key` (matched exactly) in the year `year_letter`
// (ASCII upper-cased first), or nullptr. Reads the file on first use; the entry
// stays valid until set_file. Throws UnreadableError naming the file when it
// cannot be read as a data file (see json_file::read), is not an object with at
// least one year at the top, or holds a value of the wrong JSON type (with its
// path); a failed read is tried again at the next lookup.
const ReadingSet* get_readings(std::string_view lectionary_key, std::string_view year_letter);

// The year letters of the file, in the file's order. Loads like get_readings.
std::vector<std::string> get_all_years();

// The file lookups read: lectionary.json of the resource data directory
// unless set_file named another.
std::filesystem::path file();

// Reads `file` instead of lectionary.json of the resource data directory from
// the next lookup on, and drops whatever was loaded.
void set_file(std::filesystem::path file);

}  // namespace harnoly::lectionary
