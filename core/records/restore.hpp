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

// Replaces the records file `db` with a copy of `chosen`, after checking it
// (check_backup) and bringing the copy up to this program's layout. The
// current file is first kept as "<db>.before-restore-YYYYMMDD-HHMMSS"
// (UTC). Throws RestoreError, with `db` unchanged, when any step fails.
RestoreResult restore(const std::filesystem::path& chosen, const std::filesystem::path& db);

}  // namespace harnoly::restore
