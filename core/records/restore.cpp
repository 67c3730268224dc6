// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/restore.hpp"

#include "core/records/backup.hpp"
#include "core/records/clean_copy.hpp"
#include "core/records/database.hpp"
#include "core/records/db_access.hpp"
#include "core/records/schema.hpp"
#include "core/records/sync_state.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <system_error>

namespace harnoly::restore {
namespace {

namespace fs = std::filesystem;
namespace clean_copy = database::clean_copy;

// check_backup refuses a file lacking any of these, so a table that only newer layouts have must
// not be added here, or older backups would be turned away before they can be upgraded.
constexpr const char* kOriginalTables[] = {"notes", "events", "sermon_texts"};

// How long the restore waits for another program's lock on the current file.
constexpr int kBusyTimeoutMs = 5000;

// `why` continues the sentence after the file name: "does not exist" gives "restore: a.db does not
// exist; nothing was changed". The fixed ending means this fits only failures that come before the
// records file is replaced.
std::string refusal(const fs::path& file, const std::string& why) {
    return "restore: " + file.string() + " " + why + "; nothing was changed";
}

std::string missing_tables(SQLite::Database& db) {
    SQLite::Statement table(db,
                            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"
                            " AND sql NOT LIKE 'CREATE VIRTUAL%'");
    std::string missing;
    for (const char* name : kOriginalTables) {
        table.reset();
        table.bind(1, name);
        table.executeStep();
        if (table.getColumn(0).getInt() == 0)
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    return missing;
}

// The chosen file rebuilt with this program's layout and brought up to date.
void prepare_copy(const fs::path& chosen, int version, const fs::path& staged) {
    {
        SQLite::Database source = database::access::open_file(chosen, SQLite::OPEN_READONLY);
        clean_copy::write(source, staged, version);
    }
    SQLite::Database copy = database::access::open_file(staged, SQLite::OPEN_READWRITE);
    database::schema::prepare(copy, staged, database::schema::CopyFirst::no);
}

// The shared calendar's state is what this machine knows of the server,
// which a backup does not turn back: the current file's goes into the
// restored content, whose events then count as changes made here. A
// current file that cannot be read carries nothing.
void carry_sync_state(const fs::path& db, const fs::path& staged) {
    std::error_code ec;
    if (!fs::exists(db, ec))
        return;
    std::optional<SQLite::Database> current;
    try {
        current.emplace(database::access::open_file(db, SQLite::OPEN_READONLY, kBusyTimeoutMs));
        current->execAndGet("SELECT count(*) FROM sqlite_master");
    } catch (const SQLite::Exception&) {
        return;
    }
    SQLite::Database copy = database::access::open_file(staged, SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(copy);
    database::sync_state::carry_into_restored(*current, copy);
    transaction.commit();
}

// A current file SQLite cannot read is kept byte for byte, with its journal
// and log beside the copy, so none of them is applied to the new content.
void keep_unreadable(const fs::path& db, const fs::path& safety) {
    fs::copy_file(db, safety);
    for (const char* sidecar : {"-journal", "-wal"}) {
        std::error_code ec;
        const fs::path file = db.string() + sidecar;
        if (fs::exists(file, ec))
            fs::rename(file, safety.string() + sidecar);
    }
    fs::remove(db.string() + "-shm");
}

// Writes the staged copy into the current file through SQLite, after
// keeping what the file holds, its log included. False when SQLite cannot
// read the current file.
bool write_into_current(const fs::path& staged, const fs::path& db, RestoreResult& result) {
    std::error_code ec;
    const bool existed = fs::exists(db, ec);
    std::optional<SQLite::Database> opened;
    try {
        opened.emplace(
            database::access::open_file(db, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs));
        opened->execAndGet("SELECT count(*) FROM sqlite_master");
    } catch (const SQLite::Exception& e) {
        if ((e.getErrorCode() & 0xff) != SQLITE_NOTADB && (e.getErrorCode() & 0xff) != SQLITE_CORRUPT)
            throw;
        return false;
    }
    SQLite::Database& live = *opened;
    if (existed) {
        result.safety_copy = clean_copy::dated_name(db, ".before-restore");
        clean_copy::keep_as(live, result.safety_copy);
    }
    SQLite::Database source = database::access::open_file(staged, SQLite::OPEN_READONLY);
    try {
        backup::copy_pages(source, live);
    } catch (const std::exception&) {
        if (!existed) {
            opened.reset();
            clean_copy::remove_with_sidecars(db);  // made by the open above
        }
        throw;
    }
    database::schema::use_rollback_journal(live);
    return true;
}

}  // namespace

int check_backup(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec))
        throw RestoreError(refusal(file, "is a directory, not a backup file"));
    if (!fs::is_regular_file(file, ec))
        throw RestoreError(refusal(file, "does not exist"));
    try {
        SQLite::Database db = database::access::open_file(file, SQLite::OPEN_READONLY);
        const std::string integrity = db.execAndGet("PRAGMA integrity_check").getString();
        if (integrity != "ok")
            throw RestoreError(refusal(file, "is damaged (" + integrity + ")"));
        if (const std::string missing = missing_tables(db); !missing.empty()) {
            throw RestoreError(
                refusal(file, "is not a Harnoly records file (it has no table " + missing + ")"));
        }
        const int version = db.execAndGet("PRAGMA user_version").getInt();
        if (version > database::kSchemaVersion) {
            throw RestoreError(refusal(file, "was written by a newer Harnoly (layout version " +
                                                 std::to_string(version) + "; this program knows up to " +
                                                 std::to_string(database::kSchemaVersion) + ")"));
        }
        if (version < 0) {
            throw RestoreError(refusal(
                file, "names layout version " + std::to_string(version) + ", which no Harnoly writes"));
        }
        return version;
    } catch (const SQLite::Exception& e) {
        throw RestoreError(refusal(file, std::string("cannot be read as a records file (") + e.what() + ")"));
    }
}

RestoreResult restore(const fs::path& chosen, const fs::path& db) {
    RestoreResult result;
    result.found_version = check_backup(chosen);
    const clean_copy::Scratch staged(db.string() + ".restoring");
    try {
        prepare_copy(chosen, result.found_version, staged.path());
        carry_sync_state(db, staged.path());
    } catch (const std::exception& e) {
        throw RestoreError(refusal(chosen, std::string("could not be prepared: ") + e.what()));
    }
    try {
        if (write_into_current(staged.path(), db, result))
            return result;
    } catch (const std::exception& e) {
        // The current file is as it was: the copy of it is not needed.
        if (!result.safety_copy.empty())
            clean_copy::remove_with_sidecars(result.safety_copy);
        throw RestoreError(refusal(chosen, std::string("was not put in place: ") + e.what()));
    }
    result.safety_copy = clean_copy::dated_name(db, ".before-restore");
    try {
        keep_unreadable(db, result.safety_copy);
        fs::rename(staged.path(), db);
    } catch (const std::exception& e) {
        throw RestoreError("restore: " + chosen.string() + " was not put in place: " + e.what() +
                           "; the current file " + db.string() + " and whatever could be kept of it as " +
                           result.safety_copy.string() + " are left as they are");
    }
    return result;
}

}  // namespace harnoly::restore
