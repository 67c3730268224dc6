/*
 * Reads the denomination's JSON file into a DenomConfig, checking each member as it goes, and
 * keeps the result for the whole process. load passes the parsed root to build_config, which reads
 * it through an ObjectReader and hands each list element to read_special_sunday. A missing or
 * unsuitable member ends in fail, which throws with the file path and the member's place. The
 * shared _config and _config_file are replaced only after the whole file has passed.
 */
#include "core/denom.hpp"

#include "core/json_file.hpp"
#include "core/liturgical.hpp"
#include "core/paths.hpp"

#include <nlohmann/json.hpp>

#include <climits>
#include <stdexcept>
#include <string_view>

namespace harnoly::denom {

namespace {

using nlohmann::json;

std::optional<DenomConfig> _config;
std::filesystem::path _config_file;

std::filesystem::path _data_path(std::string_view file_name) { return paths::resource_file(file_name); }

// Never returns, so callers can use a value straight after their check without an else branch.
[[noreturn]] void fail(const std::filesystem::path& path, std::string_view what) {
    throw std::runtime_error(path.string() + ": " + std::string(what));
}

// A JSON value as it would read in the file; containers by their kind.
std::string describe(const json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    // dump keeps the quotes around strings, so a message tells the text "5" from the number 5.
    return value.dump();
}

// Reads the members of one JSON object, naming it as `where` in errors.
class ObjectReader {
public:
    // Keeps references to the path and the object, so both must outlive the reader. An empty
    // `where` means the top level.
    ObjectReader(const std::filesystem::path& path, const json& object, std::string where)
        : path_(path), object_(object), where_(std::move(where)) {}

    // Returns nullptr only when the key is absent. A member set to null is still found, so it
    // fails the type check instead of taking a fallback.
    const json* find(std::string_view key) const {
        const auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    const json& required(std::string_view key) const {
        const json* value = find(key);
        if (!value) {
            const std::string what = "missing required key \"" + std::string(key) + "\"";
            fail(path_, where_.empty() ? what : where_ + ": " + what);
        }
        return *value;
    }

    std::string string(const json& value, std::string_view key) const {
        if (!value.is_string()) expected(key, "a string", value);
        return value.get<std::string>();
    }
    std::string required_string(std::string_view key) const { return string(required(key), key); }
    std::string optional_string(std::string_view key, std::string fallback) const {
        const json* value = find(key);
        return value ? string(*value, key) : std::move(fallback);
    }

    bool required_bool(std::string_view key) const {
        const json& value = required(key);
        if (!value.is_boolean()) expected(key, "a boolean", value);
        return value.get<bool>();
    }

    // An integer in [low, high]; `expectation` says so in words.
    int integer(const json& value, std::string_view key, long long low, long long high,
                std::string_view expectation) const {
        bool in_range = false;
        // The parser stores non-negative integers as unsigned, and is_number_integer is true for
        // those too, so the unsigned case must come first. A number such as 3.0 is floating point,
        // matches neither branch and is rejected.
        if (value.is_number_unsigned()) {
            const auto n = value.get<unsigned long long>();
            // Comparing with high first, as unsigned, rejects a value like 18446744073709551615
            // before the cast to long long could change it. This needs a high that is not
            // negative.
            in_range = n <= static_cast<unsigned long long>(high) && static_cast<long long>(n) >= low;
        } else if (value.is_number_integer()) {
            const auto n = value.get<long long>();
            in_range = n >= low && n <= high;
        }
        if (!in_range) expected(key, expectation, value);
        // The narrowing keeps the value as long as the caller's bounds fit an int, as 1 to 12 and
        // 1 to INT_MAX do.
        return static_cast<int>(value.get<long long>());
    }

    // Gives, after the path, text such as "special_sundays[2].month: expected an integer from 1 to
    // 12, got 13".
    [[noreturn]] void expected(std::string_view key, std::string_view expectation, const json& got) const {
        fail(path_, member(key) + ": expected " + std::string(expectation) + ", got " + describe(got));
    }

private:
    // "month" at the top level, "special_sundays[2].month" inside a list element.
    std::string member(std::string_view key) const {
        return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
    }

    const std::filesystem::path& path_;
    const json& object_;
    std::string where_;
};

// Built from the colour table itself, so the error message follows any change to it.
std::string color_key_list() {
    std::string list;
    for (const auto& color : liturgical::COLORS) {
        if (!list.empty()) list += ", ";
        list += color.key;
    }
    return list;
}

SpecialSunday read_special_sunday(const std::filesystem::path& path, const json& element, std::size_t index) {
    const std::string where = "special_sundays[" + std::to_string(index) + "]";
    // Checked before any member is read; otherwise a wrong element type would be reported as a
    // missing "key".
    if (!element.is_object()) fail(path, where + ": expected an object, got " + describe(element));
    const ObjectReader reader(path, element, where);

    SpecialSunday sunday;
    sunday.key = reader.required_string("key");
    sunday.name_ko = reader.required_string("name_ko");
    // Falls back to the Korean name, so name_ko must be read before this line.
    sunday.name_en = reader.optional_string("name_en", sunday.name_ko);
    sunday.month = reader.integer(reader.required("month"), "month", 1, 12, "an integer from 1 to 12");
    // Without "nth" the struct's default of 1 stays. The upper bound is only what an int can hold.
    if (const json* nth = reader.find("nth")) {
        sunday.nth = reader.integer(*nth, "nth", 1, INT_MAX, "an integer of at least 1");
    }
    sunday.dow_type = reader.optional_string("type", "nth");
    if (const json* color = reader.find("color_key")) {
        sunday.color_key = reader.string(*color, "color_key");
        // Only a colour given in the file is looked up; without one the struct's default stays.
        if (!liturgical::find_color(sunday.color_key)) {
            reader.expected("color_key", "one of " + color_key_list(), *color);
        }
    }
    return sunday;
}

DenomConfig build_config(const std::filesystem::path& path, const json& root) {
    if (!root.is_object()) fail(path, "top level: expected a JSON object, got " + describe(root));
    const ObjectReader reader(path, root, "");

    // Read before the other members, so a bad list element is reported ahead of, say, a missing
    // "id". A file without the list gives an empty vector.
    std::vector<SpecialSunday> special_sundays;
    if (const json* list = reader.find("special_sundays")) {
        if (!list->is_array()) reader.expected("special_sundays", "an array", *list);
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
    return config;
}

}  // namespace

const DenomConfig& load(const std::optional<std::filesystem::path>& path) {
    const std::filesystem::path file = path ? *path : _data_path("denom.json");
    // Reading and checking work on a local object, so a throw here leaves both shared variables
    // untouched.
    DenomConfig config = build_config(file, json_file::read(file));
    _config = std::move(config);
    _config_file = file;
    return *_config;
}

const DenomConfig& current() {
    // A failed load leaves _config empty, so the next call tries the file again.
    if (!_config) return load();
    return *_config;
}

// Works out the default path without loading anything.
std::filesystem::path current_file() { return _config ? _config_file : _data_path("denom.json"); }

}  // namespace harnoly::denom
