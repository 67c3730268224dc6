// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Any bytes as the records file: opening it (version checks, removal of
// foreign schema objects, migration) and then reading, searching and writing
// either work or throw std::exception; a crash, a sanitizer report or a
// hang is a finding.
#include "core/records/database.hpp"
#include "core/records/search.hpp"
#include "fuzz/input_file.hpp"

#include <system_error>

namespace {

namespace fs = std::filesystem;
namespace database = harnoly::database;

// Copies, journals and logs of the input before are no part of this one.
void clear_beside(const fs::path& file) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ec)) {
        if (entry.path() != file)
            fs::remove_all(entry.path(), ec);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = harnoly::fuzz::write_input(data, size, "church_calendar.db");
    clear_beside(file);
    database::use_file(file);
    const harnoly::Date day = harnoly::date::make(2026, 4, 5);
    try {
        database::init_db();
        database::get_events_between(harnoly::date::make(2026, 1, 1), harnoly::date::make(2026, 12, 31));
        database::load_note(day);
        database::load_sermon(day);
        harnoly::search::find("예배");
        harnoly::search::find("a");
        database::save_note(day, "fuzz");
        database::add_event(day, "fuzz");
    } catch (const std::exception&) {
        // Refused or failed with a message: what a hostile file may cause.
    }
    return 0;
}
