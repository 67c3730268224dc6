// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/lectionary.hpp"

#include "core/calendar/lectionary_file.hpp"
#include "core/system/paths.hpp"

#include <stdexcept>
#include <utility>

namespace harnoly::lectionary {
namespace {

// Years in the file's order; a handful, so a scan finds a letter fastest.
std::vector<Year> _data;
// Empty until set_file is called; then it wins over the resource file.
std::optional<std::filesystem::path> _file_override;

std::filesystem::path _file() {
    return _file_override ? *_file_override : paths::resource_file("lectionary.json");
}

// A failed read leaves nothing held, so the next lookup tries again.
void _load() {
    // Empty can stand for "not loaded" because read_years throws on a file without years.
    if (!_data.empty())
        return;
    try {
        _data = read_years(_file());
    } catch (const std::runtime_error& e) {
        // Gives callers one exception type to catch and keeps the original message.
        throw UnreadableError(e.what());
    }
}

// Only the requested letter is upper-cased, so "a" finds a stored "A". The conversion covers ASCII
// a to z and ignores the locale.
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

bool ReadingSet::empty() const { return !title && !ot && !psalm && !epistle && !gospel; }

const ReadingSet* get_readings(std::string_view lectionary_key, std::string_view year_letter) {
    _load();
    for (const Year& year : _data) {
        if (!equals_upper_cased(year.letter, year_letter))
            continue;
        // The reader merges repeated years, so no later year can match and a missing key ends the
        // search with nullptr.
        return year.find(lectionary_key);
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

void set_file(std::filesystem::path file) {
    _file_override = std::move(file);
    // Makes the next lookup read again, and invalidates the ReadingSet pointers handed out so far.
    _data.clear();
}

}  // namespace harnoly::lectionary
