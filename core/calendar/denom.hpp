// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The denomination configuration: titles, RCL use and special Sundays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace harnoly::denom {

struct SpecialSunday {
    std::string key;
    std::string name_ko;
    std::string name_en;
    int month = 1;
    int nth = 1;
    std::string dow_type = "nth";
    std::string color_key = "green";
};

struct DenomConfig {
    std::string id;
    std::string name_ko;
    std::string name_en;
    std::string app_title_ko;
    std::string app_title_en;
    std::string dist_folder;
    bool use_rcl = true;
    std::vector<SpecialSunday> special_sundays;

    // Derived at load. Of several special Sundays with one key the last sets
    // the date; one whose key names a built-in key date moves that date
    // (built-in index, special Sunday index), the others date a day of their
    // own (special Sunday indices in list order).
    std::vector<std::pair<std::uint8_t, std::uint32_t>> moved_key_dates;
    std::vector<std::uint32_t> dated_specials;
};

// Reads `path` (default: denom.json in the resource data directory), makes it
// the process-wide configuration and returns it. On any failure throws and
// leaves the previous configuration in force.
const DenomConfig& load(const std::optional<std::filesystem::path>& path = std::nullopt);

// The process-wide configuration, loading the default file on first use.
// The reference stays valid until the next successful load.
const DenomConfig& current();

// The file the configuration in force was read from; before any load, the
// file current() would read.
std::filesystem::path current_file();

}  // namespace harnoly::denom
