// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The program's folders from the bottom up, and its source files. A file may
// include its own folder's headers and those of folders below it, never one
// above: data flows one way, and a lower library links without the higher
// ones. This list is the one place the order is written.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::test {

inline constexpr std::array<std::string_view, 17> kFolders{
    "core/system", "core/json",  "core/calendar", "core/korean", "core/records", "core/exchange",
    "core/sync",   "text",       "palette",       "print",       "net",          "cli",
    "ui/parts",    "ui/dialogs", "ui/window",     "ui/app",      "main.cpp",
};

// The place in kFolders of the folder that holds `path` (relative to the
// source root); none for a path outside the program's code.
inline std::optional<std::size_t> rank_of(std::string_view path) {
    for (std::size_t i = 0; i < kFolders.size(); ++i) {
        const std::string_view folder = kFolders[i];
        if (path == folder ||
            (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/'))
            return i;
    }
    return std::nullopt;
}

struct ProgramFile {
    std::filesystem::path path;
    std::string relative;  // to the source root, with '/'
};

// Every .cpp and .hpp under the source root but those of the tests,
// benchmarks, fuzz targets, tools and build trees: the program's code, listed
// folder or not, so a new folder cannot slip past the rules.
inline std::vector<ProgramFile> program_files() {
    namespace fs = std::filesystem;
    static constexpr std::array<std::string_view, 6> kNotProgram{"tests", "bench", "fuzz",
                                                                 "tools", "build", ".git"};
    const fs::path root = HARNOLY_SOURCE_DIR;
    std::vector<ProgramFile> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        std::string relative = it->path().lexically_relative(root).generic_string();
        if (it.depth() == 0 && it->is_directory() &&
            std::find(kNotProgram.begin(), kNotProgram.end(), relative) != kNotProgram.end()) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".hpp"))
            files.push_back({it->path(), std::move(relative)});
    }
    return files;
}

}  // namespace harnoly::test
