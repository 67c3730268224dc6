// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The fuzz input as a data file: the loaders read files, the reading path is
// part of what is fuzzed.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace harnoly::fuzz {

// Writes `data` to `name` in a private directory kept for the whole run.
inline std::filesystem::path write_input(const std::uint8_t* data, std::size_t size, const char* name) {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "harnoly-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    const std::filesystem::path file = dir / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out)
        std::abort();
    return file;
}

// A refused input must say which file it was; anything else is a finding.
inline void expect_named(const std::runtime_error& error, const std::filesystem::path& file) {
    if (std::string(error.what()).starts_with(file.string() + ": "))
        return;
    std::fprintf(stderr, "error without the file name: %s\n", error.what());
    std::abort();
}

}  // namespace harnoly::fuzz
