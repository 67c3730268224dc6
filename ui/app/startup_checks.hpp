// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The checks before the window is built. Each failure is reported as one line
// on `err` ("harnoly: ...") and in a message box (through the error
// reporter) that names the file, the cause and what to do about it. A second
// start while another program brings the records up to date is told so.
#pragma once

#include "core/records/database.hpp"

#include <iosfwd>
#include <optional>

namespace harnoly::ui {

// Fixes the records folder and reads the denomination file. False after a
// failure was reported: the program cannot start without them. Needs the
// application object, as every check here.
bool load_configuration(std::ostream& err);

// Opens the records file fixed by database::setup or use_file, creating or
// migrating it (a window with a bar shows an update that takes a while).
// Schema objects it removed are reported; none after a failure was reported.
std::optional<database::OpenResult> open_records(std::ostream& err);

// Reads the lectionary when the denomination uses one. A file that cannot be
// read is reported and the readings are marked unavailable: the program
// starts without them. Needs the application object.
void check_readings(std::ostream& err);

// Reports a failure of the start itself (building the window) with `cause`.
void report_start_failure(const char* cause, std::ostream& err);

}  // namespace harnoly::ui
