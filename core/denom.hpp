// The denomination configuration: titles, RCL use and special Sundays.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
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
