// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Reading lectionary.json into its years in one pass, without building a
// JSON document first.
#pragma once

#include "core/calendar/lectionary.hpp"
#include "core/json/key_index.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace harnoly::lectionary {

// An entry with the key it is under.
struct Entry {
    std::string key;
    ReadingSet readings;
};

// Entries sit in file order, in blocks that stay in place as more are added
// (a growing vector moved every entry read so far, over and over); the index
// points into them, so `entries` must not change once indexed.
struct Year {
    explicit Year(std::string year_letter) : letter(std::move(year_letter)) {}
    Year(Year&&) = default;
    Year& operator=(Year&&) = default;
    // A year holds thousands of entries: moved, never copied.
    Year(const Year&) = delete;
    Year& operator=(const Year&) = delete;

    std::string letter;
    std::deque<Entry> entries;
    KeyIndex index;  // positions in `entries`

    // The entry under `key` (matched exactly), or nullptr.
    const ReadingSet* find(std::string_view key) const;
};

// The years of `file` in the order they first appear. Members of an entry
// other than the title and the four readings are ignored (what they hold is
// not read). Throws std::runtime_error naming the file when it cannot be
// read (see json_file::read), a year, entry or member of an entry appears
// twice in its object (naming the key, like "/A/advent_1: repeated key
// \"advent_1\""; named before a wrong type), its top level is not an object with at
// least one year, or a year, entry or member has the wrong JSON type (naming
// it like "/A/advent_1/title"). A file with several wrong types names the
// first year in file order, in it the first entry by key, in it the first
// member of title, ot, psalm, epistle, gospel.
std::vector<Year> read_years(const std::filesystem::path& file);

}  // namespace harnoly::lectionary
