// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/lectionary.hpp"

#include "core/json_file.hpp"
#include "core/paths.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace harnoly::lectionary {
namespace {

using Json = nlohmann::json;

// Lets string_view keys find entries without building a std::string.
struct StringHash {
    using is_transparent = void;
    // The standard gives a string and a string_view of the same text equal hashes, which the mixed
    // lookup relies on along with std::equal_to<>.
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

using YearEntries = std::unordered_map<std::string, ReadingSet, StringHash, std::equal_to<>>;

struct Year {
    std::string letter;
    YearEntries entries;
};

// Pairs each JSON member name with the field it fills, so to_reading_set needs one loop for all of
// them. A new reading needs a row here and a term in ReadingSet::empty().
constexpr std::array<std::pair<const char*, std::optional<std::string> ReadingSet::*>, 5> kMembers{{
    {"title", &ReadingSet::title},
    {"ot", &ReadingSet::ot},
    {"psalm", &ReadingSet::psalm},
    {"epistle", &ReadingSet::epistle},
    {"gospel", &ReadingSet::gospel},
}};

// Years in the file's order; a handful, so a scan finds a letter fastest.
std::vector<Year> _data;
std::optional<std::filesystem::path> _file_override;

std::filesystem::path _file() {
    return _file_override ? *_file_override : paths::resource_file("lectionary.json");
}

std::runtime_error wrong_type(const std::filesystem::path& file, const std::string& where,
                              std::string_view expected, const Json& got) {
    return std::runtime_error(file.string() + ": " + where + ": expected " + std::string(expected) +
                              ", got JSON " + got.type_name());
}

// "/A/advent_1/title" from its parts; built only for an error message.
template <class... Parts>
std::string member_path(const Parts&... parts) {
    // The JSON pointer does the escaping: a key "a/b" under "A" prints as "/A/a~1b", so a slash
    // inside a key can't pass for a level.
    Json::json_pointer where;
    ((where /= std::string(parts)), ...);
    return where.to_string();
}

ReadingSet to_reading_set(const Json& entry, const std::filesystem::path& file, const std::string& letter,
                          const std::string& key) {
    if (!entry.is_object())
        throw wrong_type(file, member_path(letter, key), "an object", entry);
    ReadingSet set;
    for (const auto& [name, member] : kMembers) {
        const auto found = entry.find(name);
        // An absent member leaves its optional unset, whereas one present with any other type than
        // string, null included, is an error.
        if (found == entry.end())
            continue;
        if (!found->is_string())
            throw wrong_type(file, member_path(letter, key, name), "a string", *found);
        set.*member = found->get<std::string>();
    }
    return set;
}

std::vector<Year> read_years(const std::filesystem::path& file) {
    const json_file::Document document = json_file::read_keeping_order(file);
    const Json& root = document.root;
    if (!root.is_object())
        throw wrong_type(file, "top level", "a JSON object", root);
    if (root.empty())
        throw std::runtime_error(file.string() + ": top level: no years; expected members like \"A\"");
    std::vector<Year> years;
    years.reserve(document.top_level_keys.size());
    // nlohmann::json sorts object members by key, so the file's order has to come from the
    // separate key list.
    for (const std::string& letter : document.top_level_keys) {
        const Json& year = root.at(letter);
        if (!year.is_object())
            throw wrong_type(file, member_path(letter), "an object", year);
        YearEntries entries;
        entries.reserve(year.size());
        for (const auto& [key, entry] : year.items())
            entries.emplace(key, to_reading_set(entry, file, letter, key));
        years.push_back({letter, std::move(entries)});
    }
    return years;
}

// A failed read leaves nothing held, so the next lookup tries again.
void _load() {
    // Empty data doubles as the "not loaded" mark. This works because read_years rejects a file
    // without years, so a successful read always leaves at least one entry.
    if (!_data.empty())
        return;
    try {
        _data = read_years(_file());
    } catch (const std::runtime_error& e) {
        // Read and format errors reach callers as one type, with the message naming file and
        // member kept.
        throw UnreadableError(e.what());
    }
}

// Folds just `letter`, and just ASCII a to z, so `stored` must already be upper case to match: 'b'
// becomes 'B' (98 - 97 + 65 = 66) and finds a stored "B".
bool equals_upper_cased(std::string_view stored, std::string_view letter) {
    if (stored.size() != letter.size())
        return false;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const char c = letter[i];
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (stored[i] != upper)
            return false;
    }
    return true;
}

}  // namespace

// Tests presence, not content: a member given as "" still makes the set non-empty.
bool ReadingSet::empty() const { return !title && !ot && !psalm && !epistle && !gospel; }

// The result points into the loaded data and stays valid until set_file clears it. Null means that
// either the year or the key is unknown.
const ReadingSet* get_readings(std::string_view lectionary_key, std::string_view year_letter) {
    _load();
    for (const Year& year : _data) {
        if (!equals_upper_cased(year.letter, year_letter))
            continue;
        const auto found = year.entries.find(lectionary_key);
        // The first year whose letter matches decides; later years are not searched for the key.
        return found == year.entries.end() ? nullptr : &found->second;
    }
    return nullptr;
}

std::vector<std::string> get_all_years() {
    _load();
    std::vector<std::string> letters;
    letters.reserve(_data.size());
    for (const Year& year : _data)
        letters.push_back(year.letter);
    return letters;
}

std::filesystem::path file() { return _file(); }

// Clearing the data makes the next lookup load from the new path, so a bad file shows up there and
// not here. Pointers handed out by get_readings dangle from this point on.
void set_file(std::filesystem::path file) {
    _file_override = std::move(file);
    _data.clear();
}

}  // namespace harnoly::lectionary
