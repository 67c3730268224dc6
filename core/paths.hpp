// Where the program's data files live.
#pragma once

#include <filesystem>
#include <string_view>

namespace harnoly::paths {

// The read-only directory holding denom.json and lectionary.json.
std::filesystem::path resource_data_dir();

// Normalised path of `file_name` inside the resource data directory.
std::filesystem::path resource_file(std::string_view file_name);

// The writable directory that holds the records database.
std::filesystem::path writable_data_dir();

}  // namespace harnoly::paths
