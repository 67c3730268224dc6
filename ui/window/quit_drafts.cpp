// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/quit_drafts.hpp"

#include "core/records/database.hpp"

#include <iostream>

namespace harnoly::ui {

// Derives the drafts file from the path of the records, adds the drafts there and reports the
// result; an empty list returns silently. The path lookup is inside the try as well, so a failure
// there is reported like a failed write.
void keep_as_drafts(const std::vector<drafts::Draft>& unsaved, const std::exception& why) {
    if (unsaved.empty())
        return;
    try {
        const std::filesystem::path file = drafts::file_for(database::db_path());
        drafts::add(file, unsaved);
        std::cerr << "harnoly: the typed text could not be saved (" << why.what() << "); it is kept in "
                  << file.string() << " and offered again at the next start" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "harnoly: the typed text could not be saved (" << why.what()
                  << ") nor kept as a draft: " << e.what() << std::endl;
    } catch (...) {
        // What is not a std::exception carries no what(), so only the failed save's reason is
        // printed.
        std::cerr << "harnoly: the typed text could not be saved (" << why.what() << ") nor kept as a draft"
                  << std::endl;
    }
}

}  // namespace harnoly::ui
