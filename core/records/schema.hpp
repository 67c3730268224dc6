// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The records file's layout and how a file of an older layout is brought up
// to date. The layout only grows: the original tables keep every column, and
// each later addition is one numbered migration recorded in PRAGMA user_version.
#pragma once

#include "core/records/database.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>

namespace harnoly::database::schema {

// Whether prepare keeps a copy before migrating: a file that is itself a
// fresh copy of something kept elsewhere needs none.
enum class CopyFirst { yes, no };

// Checks the file behind `db` (at `path`), keeps a copy of it before its
// first migration and migrates it, each migration in its own transaction.
// A file newer than this program is left untouched and reported read-only.
// Throws SchemaError when the file cannot be used or a migration fails.
// Schema objects a file of its version built by this program would not hold
// are removed first (the file kept as it was beside it, then rebuilt).
// Reports progress while copying and migrating, holding the update sign.
OpenResult prepare(SQLite::Database& db, const std::filesystem::path& path,
                   CopyFirst copy_first = CopyFirst::yes, const ProgressReport& progress = {});

// Puts a file another program left in WAL mode back to the rollback journal
// this program keeps, when nobody else holds its log; otherwise it stays as it is.
void use_rollback_journal(SQLite::Database& db);

// Creates this program's layout of `version` (0 to kSchemaVersion) in the
// empty database `db`, in one transaction.
void build_layout(SQLite::Database& db, int version);

// Throws NewerFileError naming `operation` when the file behind `db` has a
// newer layout than this program knows.
void require_writable(SQLite::Database& db, const std::filesystem::path& path, std::string_view operation);

// Where the copy of a file of version `version` is kept before migrating it.
std::filesystem::path backup_path(const std::filesystem::path& path, int version);

}  // namespace harnoly::database::schema
