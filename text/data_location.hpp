// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Where the records database lives.
#pragma once

#include <filesystem>

namespace harnoly::ui {

// Names the application and its organisation, which name the per-user folder
// below; call it before anything asks for that folder.
void set_application_names();

// `data` at the source root when the program runs from its build tree (or the
// folder HARNOLY_TEST_RECORDS_DIR names there, for tests); in an
// installed build the user's application-data folder (created when missing),
// since the install prefix is not writable by a normal user. Call it after
// the application and organisation names are set: they name that folder.
std::filesystem::path writable_data_dir();

}  // namespace harnoly::ui
