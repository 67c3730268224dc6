// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Putting a backup in place of the records file.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace harnoly::restore {

// A file refused as a backup, or a restore that failed; the records file is
// then as it was.
struct RestoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RestoreResult {
    // The records file as it was before, kept beside it; empty when there was none.
    std::filesystem::path safety_copy;
    // The layout version of the chosen file, before it was brought up to date.
    int found_version = 0;
};

// The layout version of `file` when it is a sound Harnoly records file this
// program can use: it passes PRAGMA integrity_check, holds the tables notes,
// events and sermon_texts, and is not of a newer layout. Throws RestoreError
// saying why not.
int check_backup(const std::filesystem::path& file);

// Replaces the records in `db` with those of `chosen`, after checking it
// (check_backup). The backup's rows are copied table by table into a fresh
// file of this program's layout (so none of its triggers, views, tables or
// indexes comes along), brought up to date, and written into `db` through
// SQLite's backup: a connection holding `db`'s log sees the change, and no
// old log is applied to it; `db` keeps the rollback journal. What `db` held,
// its log included, is first kept as "<db>.before-restore-YYYYMMDD-HHMMSS"
// (UTC). Throws RestoreError, with `db` unchanged and nothing left beside
// it, when any step fails.
RestoreResult restore(const std::filesystem::path& chosen, const std::filesystem::path& db);

}  // namespace harnoly::restore
