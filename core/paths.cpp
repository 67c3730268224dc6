/*
 * Chooses between a data directory found relative to the running executable and the one in the
 * source tree, whose path is fixed at compile time; the search result is cached and serves both
 * is_installed and the resource paths, so they agree.
 */
#include "core/paths.hpp"

#include <optional>
#include <system_error>

namespace harnoly::paths {
namespace {

std::filesystem::path executable_dir() {
    std::error_code ec;
    // On Linux this link names the running binary, so the working directory plays no part. A
    // failed read gives an empty path.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::optional<std::filesystem::path> find_installed_data_dir() {
    const std::filesystem::path dir = executable_dir();
    if (dir.empty()) return std::nullopt;
    const std::filesystem::path data = (dir / HARNOLY_INSTALLED_DATA_FROM_BIN).lexically_normal();
    std::error_code ec;
    // A directory without denom.json does not count as installed.
    if (!std::filesystem::is_regular_file(data / "denom.json", ec)) return std::nullopt;
    return data;
}

const std::optional<std::filesystem::path>& installed_data_dir() {
    static const std::optional<std::filesystem::path> dir = find_installed_data_dir();
    return dir;
}

}  // namespace

bool is_installed() { return installed_data_dir().has_value(); }

std::filesystem::path resource_data_dir() { return installed_data_dir().value_or(source_data_dir()); }

std::filesystem::path resource_file(std::string_view file_name) {
    return (resource_data_dir() / file_name).lexically_normal();
}

std::filesystem::path source_data_dir() { return std::filesystem::path(HARNOLY_SOURCE_DATA_DIR); }

}  // namespace harnoly::paths
