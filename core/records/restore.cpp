// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/restore.hpp"

#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "core/records/schema.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace harnoly::restore {
namespace {

namespace fs = std::filesystem;

// check_backup refuses a file lacking any of these, so a table that only newer layouts have must
// not be added here, or older backups would be turned away before they can be upgraded.
constexpr const char* kOriginalTables[] = {"notes", "events", "sermon_texts"};

// `why` continues the sentence after the file name: "does not exist" gives "restore: a.db does not
// exist; nothing was changed". The fixed ending means this fits only failures that come before the
// records file is replaced.
std::string refusal(const fs::path& file, const std::string& why) {
    return "restore: " + file.string() + " " + why + "; nothing was changed";
}

// A name beside `db` that no file has yet.
fs::path safety_name(const fs::path& db) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The stamp fills this exactly: 16 characters of prefix, 15 of date and time and the closing
    // null. A longer prefix needs a larger buffer.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, ".before-restore-%Y%m%d-%H%M%S", &utc);
    const std::string base = db.string() + stamp;
    fs::path name = base;
    std::error_code ec;
    // A second restore within the same second gets "-2", the next "-3".
    for (int n = 2; fs::exists(name, ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Opening the current file once rolls back a transaction a crashed program
// left in its journal, which must not be applied to the file put in its place.
void settle(const fs::path& db) {
    try {
        SQLite::Database current(db, SQLite::OPEN_READWRITE);
        // SQLite opens files lazily; this first read is what makes it find the journal and roll it
        // back.
        current.execAndGet("SELECT count(*) FROM sqlite_master");
    } catch (const SQLite::Exception&) {
        // A damaged current file is what a restore is for; its copy is kept as it is.
    }
}

}  // namespace

int check_backup(const fs::path& file) {
    std::error_code ec;
    // Tested first because a directory also fails the regular file test below and would be
    // reported as not existing.
    if (fs::is_directory(file, ec))
        throw RestoreError(refusal(file, "is a directory, not a backup file"));
    if (!fs::is_regular_file(file, ec))
        throw RestoreError(refusal(file, "does not exist"));
    try {
        SQLite::Database db(file, SQLite::OPEN_READONLY);
        // Only the first row is read: "ok" for a sound file, otherwise the first problem found,
        // which goes into the message.
        const std::string integrity = db.execAndGet("PRAGMA integrity_check").getString();
        if (integrity != "ok")
            throw RestoreError(refusal(file, "is damaged (" + integrity + ")"));
        SQLite::Statement table(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
        std::string missing;
        for (const char* name : kOriginalTables) {
            // A statement that has been stepped must be reset before it takes a new binding.
            table.reset();
            table.bind(1, name);
            table.executeStep();
            if (table.getColumn(0).getInt() == 0)
                missing += (missing.empty() ? "" : ", ") + std::string(name);
        }
        if (!missing.empty()) {
            throw RestoreError(
                refusal(file, "is not a Harnoly records file (it has no table " + missing + ")"));
        }
        const int version = db.execAndGet("PRAGMA user_version").getInt();
        // Older layouts pass, since restore upgrades its copy.
        if (version > database::kSchemaVersion) {
            throw RestoreError(refusal(file, "was written by a newer Harnoly (layout version " +
                                                 std::to_string(version) + "; this program knows up to " +
                                                 std::to_string(database::kSchemaVersion) + ")"));
        }
        return version;
    } catch (const SQLite::Exception& e) {
        // Only SQLite's own errors are reworded here; a RestoreError thrown above passes through
        // as it is.
        throw RestoreError(refusal(file, std::string("cannot be read as a records file (") + e.what() + ")"));
    }
}

RestoreResult restore(const fs::path& chosen, const fs::path& db) {
    RestoreResult result;
    result.found_version = check_backup(chosen);
    // Staged in the same directory as `db`, so that the final rename stays within one file system.
    fs::path staged = db;
    staged += ".restoring";
    std::error_code ec;
    try {
        backup::copy_database(chosen, staged, file_write::Existing::replace);
        // This connection closes with the try block, before the staged file is renamed or removed.
        SQLite::Database copy(staged, SQLite::OPEN_READWRITE);
        database::schema::prepare(copy, staged, database::schema::CopyFirst::no);
    } catch (const std::exception& e) {
        fs::remove(staged, ec);
        throw RestoreError(refusal(chosen, std::string("could not be prepared: ") + e.what()));
    }
    if (fs::exists(db, ec)) {
        // Must come before the copy, so that the copy holds the rolled back state.
        settle(db);
        result.safety_copy = safety_name(db);
        fs::copy_file(db, result.safety_copy, ec);
        if (ec) {
            fs::remove(staged, ec);
            throw RestoreError(
                refusal(chosen, "was not put in place: the current file could not be kept as " +
                                    result.safety_copy.string() + " (" + ec.message() + ")"));
        }
    }
    // The first step that puts anything in the place of `db`; the staged file is complete by now.
    fs::rename(staged, db, ec);
    if (ec) {
        // Read before the remove, which overwrites `ec`.
        const std::string why = ec.message();
        fs::remove(staged, ec);
        throw RestoreError(refusal(chosen, "was not put in place: " + why));
    }
    return result;
}

}  // namespace harnoly::restore
