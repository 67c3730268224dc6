// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/denom.hpp"

#include "core/calendar/easter.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/json/json_file.hpp"
#include "core/json/json_object_reader.hpp"
#include "core/system/paths.hpp"

#include <nlohmann/json.hpp>

#include <climits>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace harnoly::denom {

namespace {

using json_file::describe;
using json_file::fail;
using json_file::ObjectReader;
using nlohmann::json;

// Reads the denomination's JSON file, checks it and holds the result as the one configuration of
// the process. The path runs from load through build_config, which reads the special Sundays one
// by one and then sorts them into those that move a built-in key date and those that get a day of
// their own. The result and its file name are stored together at the end, and current loads the
// default file if nothing is held yet.
std::optional<DenomConfig> _config;
// Has meaning only while _config holds a value; current_file checks that before using it.
std::filesystem::path _config_file;

std::filesystem::path _data_path(std::string_view file_name) { return paths::resource_file(file_name); }

std::string color_key_list() {
    std::string list;
    for (const auto& color : liturgical::COLORS) {
        if (!list.empty())
            list += ", ";
        list += color.key;
    }
    return list;
}

SpecialSunday read_special_sunday(const std::filesystem::path& path, const json& element, std::size_t index) {
    const std::string where = "special_sundays[" + std::to_string(index) + "]";
    if (!element.is_object())
        fail(path, where + ": expected an object, got " + describe(element));
    const ObjectReader reader(path, element, where);

    SpecialSunday sunday;
    sunday.key = reader.required_string("key");
    sunday.name_ko = reader.required_string("name_ko");
    // Without an English name the Korean one stands in, so name_en is filled from the file either
    // way.
    sunday.name_en = reader.optional_string("name_en", sunday.name_ko);
    sunday.month = reader.integer(reader.required("month"), "month", 1, 12, "an integer from 1 to 12");
    if (const json* nth = reader.find("nth")) {
        sunday.nth = reader.integer(*nth, "nth", 1, INT_MAX, "an integer of at least 1");
    }
    // Only "last" changes how the date is found; special_sunday_date counts by nth for every other
    // value.
    sunday.dow_type = reader.optional_string("type", "nth");
    // A missing color_key leaves the struct's default, "green"; only a key given in the file is
    // looked up among the known colours.
    if (const json* color = reader.find("color_key")) {
        sunday.color_key = reader.string(*color, "color_key");
        if (!liturgical::find_color(sunday.color_key)) {
            reader.expected("color_key", "one of " + color_key_list(), *color);
        }
    }
    return sunday;
}

// Works by index, because the lists it fills must stay usable after the configuration is moved.
// With keys a, b, a the map ends as a=2, b=1, so entry 0 is passed over and entries 1 and 2 are
// placed. The map's keys are views into config.special_sundays, which must not change while the
// map is in use.
void place_special_sundays(DenomConfig& config) {
    std::unordered_map<std::string_view, std::uint32_t> last_of_key;
    last_of_key.reserve(config.special_sundays.size());
    for (std::uint32_t i = 0; i < config.special_sundays.size(); ++i)
        last_of_key[config.special_sundays[i].key] = i;
    for (std::uint32_t i = 0; i < config.special_sundays.size(); ++i) {
        const std::string& key = config.special_sundays[i].key;
        if (last_of_key.at(key) != i)
            continue;
        // Slot 0 is a real match (easter), hence the test against zero and not for truth. The 17
        // built-in keys fit the 8-bit slot.
        if (const int slot = easter::built_in_index(key); slot >= 0) {
            config.moved_key_dates.emplace_back(static_cast<std::uint8_t>(slot), i);
        } else {
            config.dated_specials.push_back(i);
        }
    }
}

DenomConfig build_config(const std::filesystem::path& path, const json& root) {
    if (!root.is_object())
        fail(path, "top level: expected a JSON object, got " + describe(root));
    const ObjectReader reader(path, root, "");

    std::vector<SpecialSunday> special_sundays;
    if (const json* list = reader.find("special_sundays")) {
        if (!list->is_array())
            reader.expected("special_sundays", "an array", *list);
        special_sundays.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            special_sundays.push_back(read_special_sunday(path, (*list)[i], i));
        }
    }

    DenomConfig config;
    config.id = reader.required_string("id");
    config.name_ko = reader.required_string("name_ko");
    config.name_en = reader.required_string("name_en");
    config.app_title_ko = reader.required_string("app_title_ko");
    config.app_title_en = reader.required_string("app_title_en");
    config.dist_folder = reader.required_string("dist_folder");
    config.use_rcl = reader.required_bool("use_rcl");
    config.special_sundays = std::move(special_sundays);
    // Has to follow the assignment of special_sundays, since it reads the list from config and
    // would otherwise derive nothing.
    place_special_sundays(config);
    return config;
}

}  // namespace

const DenomConfig& load(const std::optional<std::filesystem::path>& path) {
    const std::filesystem::path file = path ? *path : _data_path("denom.json");
    // Built in a local, so an exception here comes before either process-wide variable is touched.
    DenomConfig config = build_config(file, json_file::read(file));
    _config = std::move(config);
    _config_file = file;
    return *_config;
}

const DenomConfig& current() {
    // A failed load leaves _config empty, so the next call tries the default file again.
    if (!_config)
        return load();
    return *_config;
}

std::filesystem::path current_file() { return _config ? _config_file : _data_path("denom.json"); }

}  // namespace harnoly::denom
