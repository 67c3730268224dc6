// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/paths.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace harnoly::paths {
namespace {

// Works out where the data files are and answers the path queries from that result. On first use
// layout() calls find_layout(), which starts from the executable's own folder, prefers an
// installed data directory and otherwise checks whether that folder lies in the build directory.
struct Layout {
    bool installed;
    std::filesystem::path data_dir;
};

std::filesystem::path executable_dir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        throw std::runtime_error("/proc/self/exe: cannot find the program's own location: " + ec.message());
    return exe.parent_path();
}

// Resolves links in whatever part of the path exists, so that two spellings of one folder compare
// equal in is_within(), which looks only at the text.
std::filesystem::path canonical_or_self(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : resolved;
}

Layout find_layout() {
    const std::filesystem::path dir = executable_dir();
    const std::filesystem::path installed_data = (dir / HARNOLY_INSTALLED_DATA_FROM_BIN).lexically_normal();
    std::error_code ec;
    if (std::filesystem::is_directory(installed_data, ec))
        return {true, installed_data};
    if (is_within(canonical_or_self(dir), canonical_or_self(HARNOLY_BUILD_DIR)))
        return {false, source_data_dir()};
    return {true, installed_data};
}

const Layout& layout() {
    // If find_layout() throws, the static stays uninitialised and the next call tries again.
    static const Layout found = find_layout();
    return found;
}

}  // namespace

bool is_installed() { return layout().installed; }

std::filesystem::path resource_data_dir() { return layout().data_dir; }

std::filesystem::path resource_file(std::string_view file_name) {
    return (resource_data_dir() / file_name).lexically_normal();
}

std::filesystem::path source_data_dir() { return std::filesystem::path(HARNOLY_SOURCE_DATA_DIR); }

bool is_within(const std::filesystem::path& dir, const std::filesystem::path& root) {
    const std::filesystem::path d = dir.lexically_normal(), r = root.lexically_normal();
    auto r_end = r.end();
    // "/a/b/" ends in an empty component; it names the same directory as "/a/b".
    if (r_end != r.begin() && std::prev(r_end)->empty())
        --r_end;
    // True when `root` runs out first: for root /a/b, dir /a/b/c matches both components, while
    // dir /a ends before "b" and gives false.
    return std::mismatch(r.begin(), r_end, d.begin(), d.end()).first == r_end;
}

}  // namespace harnoly::paths
