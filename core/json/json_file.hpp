// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Reading JSON data files: bounded regular files, UTF-8 without a byte-order
// mark; a file that is not well-formed UTF-8 is named as such ahead of any
// JSON error.
#pragma once

#include "core/json/json_tracking_sax.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace harnoly::json_file {

// The largest data file read: far above any real configuration or
// lectionary, small enough that a wrong file cannot exhaust memory.
inline constexpr std::size_t kMaxBytes = std::size_t{16} * 1024 * 1024;

// The JSON value held in `file`. Throws std::runtime_error "<file>: <why>" when
// the name is empty, the file cannot be opened or read, is not a regular file
// (a FIFO or device is refused without waiting on it), is larger than
// kMaxBytes, starts with a byte-order mark, is not valid UTF-8 (giving the
// byte offset), holds a NUL byte outside an escape (giving its offset) or is
// not valid JSON (giving the member path where the parser stopped, e.g.
// "special_sundays[2].month"), or repeats a key in an object (see below).
nlohmann::json read(const std::filesystem::path& file);

// Throws std::runtime_error "<file>: <where>: repeated key "<key>"; ...": a
// key given twice in one object is refused rather than letting the last one
// win, which would hide the first silently.
[[noreturn]] void fail_repeated_key(const std::filesystem::path& file, std::string_view where,
                                    std::string_view key);

// Checks `file` like `read` and feeds it to `handler` instead of building a
// document. An exception the handler throws passes through unchanged.
void parse(const std::filesystem::path& file, TrackingSax& handler);

}  // namespace harnoly::json_file
