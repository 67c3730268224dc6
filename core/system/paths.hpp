// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Where the program's data files live. An installed program finds its
// resources relative to its own executable, so the installed tree can be
// moved; a program run from its build tree uses `data` at the source root.
#pragma once

#include <filesystem>
#include <string_view>

namespace harnoly::paths {

// True unless the running executable sits in the build directory it was
// compiled in (the program, the command line, tests and benchmarks there)
// without an installed resource directory beside it. An installed program
// whose data files are missing therefore reports them missing in its own
// tree and never falls back to the source tree. Decided once per process;
// throws std::runtime_error when the executable's own location is unknown.
bool is_installed();

// The read-only directory holding denom.json and lectionary.json.
std::filesystem::path resource_data_dir();

// Normalised path of `file_name` inside the resource data directory.
std::filesystem::path resource_file(std::string_view file_name);

// `data` at the root of the source tree: resources and the database when the
// program runs from its build tree.
std::filesystem::path source_data_dir();

// True when `dir` is `root` or lies below it, compared by whole path
// components (so /build/test2 is not inside /build/test).
bool is_within(const std::filesystem::path& dir, const std::filesystem::path& root);

}  // namespace harnoly::paths
