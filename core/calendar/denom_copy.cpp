// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/denom_copy.hpp"

#include "core/json/json_file.hpp"
#include "core/system/file_write.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace harnoly::denom {
namespace {

using json = nlohmann::json;

// A whole number as a number; anything else stays text for the loader to refuse.
json number_or_text(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty())
        return value;
    return text;
}

json sunday_json(const EditedSunday& sunday) {
    json entry = {{"key", sunday.key},
                  {"name_ko", sunday.name_ko},
                  {"name_en", sunday.name_en},
                  {"month", number_or_text(sunday.month)},
                  {"nth", number_or_text(sunday.nth)},
                  {"type", sunday.type},
                  {"color_key", sunday.color_key}};
    if (sunday.name_en.empty())
        entry.erase("name_en");  // the loader then takes the Korean name
    return entry;
}

// The loader's message names the check file; the user knows the copy.
std::runtime_error naming(const std::exception& e, const std::filesystem::path& check,
                          const std::filesystem::path& to) {
    std::string message = e.what();
    for (std::size_t at; (at = message.find(check.string())) != std::string::npos;)
        message.replace(at, check.string().size(), to.string());
    return std::runtime_error(message);
}

}  // namespace

std::vector<EditedSunday> edited_sundays(const DenomConfig& config) {
    std::vector<EditedSunday> rows;
    for (const SpecialSunday& s : config.special_sundays) {
        rows.push_back({s.key, s.name_ko, s.name_en, std::to_string(s.month), std::to_string(s.nth),
                        s.dow_type, s.color_key});
    }
    return rows;
}

const DenomConfig& save_copy(const std::filesystem::path& from, const std::filesystem::path& to,
                             const std::vector<EditedSunday>& sundays) {
    std::error_code same_error;
    json root = json_file::read(from);
    if (!root.is_object())
        throw std::runtime_error(from.string() + ": top level: expected a JSON object");
    json list = json::array();
    for (const EditedSunday& sunday : sundays)
        list.push_back(sunday_json(sunday));
    root["special_sundays"] = std::move(list);
    const std::string text = root.dump(2) + "\n";

    // Checked as a file of its own first, so that a refused edit leaves the copy as it was.
    const std::filesystem::path check = to.string() + ".check";
    const std::filesystem::path previous_file = current_file();
    try {
        file_write::write_file_atomically(check, text);
        load(check);
    } catch (const std::exception& e) {
        std::filesystem::remove(check, same_error);
        throw naming(e, check, to);
    }
    std::filesystem::remove(check, same_error);
    try {
        file_write::write_file_atomically(to, text);
        return load(to);
    } catch (...) {
        load(previous_file);
        throw;
    }
}

}  // namespace harnoly::denom
