// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Reading lectionary.json into its years in one pass, without building a
// JSON document first.
#pragma once

#include "core/lectionary.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace harnoly::lectionary {

// Lets string_view keys find entries without building a std::string.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

using YearEntries = std::unordered_map<std::string, ReadingSet, StringHash, std::equal_to<>>;

struct Year {
    std::string letter;
    YearEntries entries;
};

// The years of `file` in the order they first appear; a repeated member, at
// any level, takes its last value. Members of an entry other than the title
// and the four readings are ignored. Throws std::runtime_error naming the
// file when it cannot be read (see json_file::read), its top level is not
// an object with at least one year, or a year, entry or member has the wrong
// JSON type (naming it like "/A/advent_1/title"). A file with several such
// faults names the first year in file order, in it the first entry by key,
// in it the first member of title, ot, psalm, epistle, gospel.
std::vector<Year> read_years(const std::filesystem::path& file);

}  // namespace harnoly::lectionary
