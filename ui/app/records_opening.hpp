// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Opening the records at start without freezing: database::init_db runs on a
// worker thread while the event loop goes on, and an update longer than a
// moment shows UpdateProgressDialog until it ends.
#pragma once

#include "core/records/database.hpp"

#include <chrono>

namespace harnoly::ui {

inline constexpr std::chrono::milliseconds kMoment{500};

// What init_db returned; rethrows what it threw, on the calling thread.
database::OpenResult open_showing_progress(std::chrono::milliseconds show_after = kMoment);

}  // namespace harnoly::ui
