#include "core/paths.hpp"

namespace harnoly::paths {

// Running from the source tree: both directories are `data` at its root.
std::filesystem::path resource_data_dir() { return std::filesystem::path(HARNOLY_SOURCE_DATA_DIR); }

std::filesystem::path resource_file(std::string_view file_name) {
    return (resource_data_dir() / file_name).lexically_normal();
}

std::filesystem::path writable_data_dir() { return std::filesystem::path(HARNOLY_SOURCE_DATA_DIR); }

}  // namespace harnoly::paths
