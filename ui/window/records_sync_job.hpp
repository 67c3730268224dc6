// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The window's sync of its records file: the file's account, the password
// from the desktop's keyring (or HARNOLY_CALDAV_PASSWORD where no keyring
// answers), one sync with the shared collection, and what then still waits.
// Runs in the sync's worker thread: it touches no widget and no language.
#pragma once

#include "ui/window/sync_scheduler.hpp"

namespace harnoly::ui {

SyncOutcome sync_records_file();

}  // namespace harnoly::ui
