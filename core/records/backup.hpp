// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Copies of the records file: one taken on demand, and one a day at start-up
// into backups/ beside the file, rotated so a fixed number stays.
#pragma once

#include "core/calendar/date.hpp"
#include "core/system/output_file.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

namespace harnoly::backup {

// A copy that was not made; the message says of what, to where and why.
struct BackupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A copy not made because a file is at the target and replacing it was not asked for.
struct BackupExists : BackupError {
    using BackupError::BackupError;
};

// Writes every page of `from` into the database behind `to` in one step of
// SQLite's online backup, under its locks: another connection to `to` sees the
// old content or the new, and `to`'s log (if it has one) takes the new pages,
// so no log of the old content is ever applied to them. Waits for writers of
// `from` a while; throws std::runtime_error (or SQLite::Exception) when it fails.
void copy_pages(SQLite::Database& from, SQLite::Database& to);

// Copies the SQLite file `source` to `target` through SQLite's online backup,
// so the copy is one consistent state even while another connection writes.
// The copy is written under a temporary name beside the file `target` names
// (a link is written through), checked with PRAGMA integrity_check and only
// then renamed over it: a failed copy never replaces what `target` held and
// leaves no file behind. A target that is no regular file is refused, and a
// file already there is replaced only with Existing::replace. Throws
// BackupError (BackupExists for a file left in place).
void copy_database(const std::filesystem::path& source, const std::filesystem::path& target,
                   file_write::Existing existing = file_write::Existing::refuse);

// The daily copies of `db` live in `backups/` beside it, one per date, named
// "<file name without extension>-YYYY-MM-DD.db". Rotation keeps the newest
// kDailyCopies of them and, among the older ones, the newest copy of each of
// the kWeeklyCopies newest calendar weeks (Monday to Sunday) that hold one.
// Files of any other name are never touched.
inline constexpr std::size_t kDailyCopies = 7;
inline constexpr std::size_t kWeeklyCopies = 4;

std::filesystem::path backups_dir(const std::filesystem::path& db);
std::filesystem::path daily_copy(const std::filesystem::path& db, Date d);

// The dates of `copies` that rotation removes; `keep` never among them.
std::vector<Date> dates_to_remove(std::vector<Date> copies, Date keep);

struct DailyResult {
    std::optional<std::filesystem::path> made;  // none when today's copy exists or `db` does not
    std::vector<std::filesystem::path> removed;
};

// Makes today's copy of `db` unless it exists, then rotates the copies.
// Throws BackupError when the copy fails (older copies are then left alone)
// or an old copy cannot be removed.
DailyResult make_daily_copy(const std::filesystem::path& db, Date today);

}  // namespace harnoly::backup
