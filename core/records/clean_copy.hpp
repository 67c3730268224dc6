// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A records file rebuilt with nothing but this program's layout: its rows are
// copied table by table into a fresh file, so no trigger, view, index or
// table of the original reaches the copy. Used to restore a backup and to
// clear a records file of schema objects it should not hold.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <string_view>

namespace harnoly::database::clean_copy {

// Builds `target` (a new file) with this program's layout of `version` and
// the rows of `source`'s record tables: the columns both have, byte for byte.
// A record table `source` lacks, or holds as a view, stays empty. The search
// indexes are filled from the copied rows.
void write(SQLite::Database& source, const std::filesystem::path& target, int version);

// Removes `file` with the journal, log and shared-memory files SQLite keeps beside it.
void remove_with_sidecars(const std::filesystem::path& file);

// Removes a file and its sidecars when it goes out of scope, unless kept.
class Scratch {
public:
    explicit Scratch(std::filesystem::path file);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& path() const { return _file; }
    void keep() { _kept = true; }

private:
    std::filesystem::path _file;
    bool _kept = false;
};

// "<db><what>-YYYYMMDD-HHMMSS" (UTC), with "-2", "-3"… added until no file has the name.
std::filesystem::path dated_name(const std::filesystem::path& db, std::string_view what);

// A copy of everything `from` holds, its log included, as the new file `target`;
// nothing is left at `target` when it fails.
void keep_as(SQLite::Database& from, const std::filesystem::path& target);

}  // namespace harnoly::database::clean_copy
