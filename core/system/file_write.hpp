// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Writing an output file whole or not at all.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string_view>

namespace harnoly::file_write {

// Writes `content` to a temporary file beside `path` and renames it over
// `path`, so a reader never sees half a file and a failure leaves nothing
// behind. A link is written through and stays a link; anything but a regular
// file is refused (see output_file.hpp). Throws std::runtime_error "<path>: <why>".
void write_file_atomically(const std::filesystem::path& path, std::string_view content);

// As write_file_atomically, the content written by `fill` into a stream as
// it goes, so that it need not be held in memory. What `fill` throws leaves
// nothing behind.
void write_streamed(const std::filesystem::path& path, const std::function<void(std::ostream&)>& fill);

}  // namespace harnoly::file_write
