// Where the program's data files live. An installed program finds its
// resources relative to its own executable, so the installed tree can be
// moved; a program run from its build tree uses `data` at the source root.
#pragma once

#include <filesystem>
#include <string_view>

namespace harnoly::paths {

// True when the running executable sits in an installed tree (its resource
// directory exists beside it); decided once per process.
bool is_installed();

// The read-only directory holding denom.json and lectionary.json.
std::filesystem::path resource_data_dir();

// Normalised path of `file_name` inside the resource data directory.
std::filesystem::path resource_file(std::string_view file_name);

// `data` at the root of the source tree: resources and the database when the
// program runs from its build tree.
std::filesystem::path source_data_dir();

}  // namespace harnoly::paths
