// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Reading JSON data files: bounded regular files, UTF-8 without a byte-order
// mark, checked before parsing.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace harnoly::json_file {

// The largest data file read: far above any real configuration or
// lectionary, small enough that a wrong file cannot exhaust memory.
inline constexpr std::size_t kMaxBytes = std::size_t{16} * 1024 * 1024;

// The JSON value held in `file`. Throws std::runtime_error "<file>: <why>" when
// the name is empty, the file cannot be opened or read, is not a regular file
// (a FIFO or device is refused without waiting on it), is larger than
// kMaxBytes, starts with a byte-order mark, is not valid UTF-8 (giving the
// byte offset) or is not valid JSON (giving the member path where the parser
// stopped, e.g. "special_sundays[2].month").
nlohmann::json read(const std::filesystem::path& file);

// A JSON document with the member names of its top-level object in the
// order of the file (each name once, where it first appears).
struct Document {
    nlohmann::json root;
    std::vector<std::string> top_level_keys;
};

// Reads like `read`, also recording the top-level member order.
Document read_keeping_order(const std::filesystem::path& file);

}  // namespace harnoly::json_file
