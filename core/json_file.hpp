// Reading JSON data files: UTF-8 without a byte-order mark, checked before parsing.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace harnoly::json_file {

// The JSON value held in `file`. Throws std::runtime_error "<file>: <why>" when
// the file cannot be opened or read, starts with a byte-order mark, is not
// valid UTF-8 (giving the byte offset) or is not valid JSON.
nlohmann::json read(const std::filesystem::path& file);

// The same, keeping object members in the order of the file.
nlohmann::ordered_json read_ordered(const std::filesystem::path& file);

}  // namespace harnoly::json_file
