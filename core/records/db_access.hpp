// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// How each store operation reaches the file: a fresh connection per call,
// engine errors rethrown with the operation, its subject and the file named.
#pragma once

#include "core/records/database.hpp"
#include "core/records/schema.hpp"
#include "core/records/update_lock.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace harnoly::database::access {

// How long an operation waits for another process's lock before failing:
// the window waits on it, so it stays short; the user is told and can try again.
inline constexpr int kBusyTimeoutMs = 250;

// A records file comes from outside: nothing in its schema is trusted, its
// triggers and views never run, and its schema cannot be written around SQLite.
inline void distrust_schema(SQLite::Database& db) {
    sqlite3* handle = db.getHandle();
    for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW}) {
        sqlite3_db_config(handle, option, 0, nullptr);
    }
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    db.exec("PRAGMA trusted_schema = OFF");
}

// Every connection the program opens on a records file or a copy of one.
inline SQLite::Database open_file(const std::filesystem::path& path, int flags, int busy_timeout_ms = 0) {
    SQLite::Database db(path, flags, busy_timeout_ms);
    distrust_schema(db);
    return db;
}

inline SQLite::Database connect(const std::filesystem::path& path) {
    return open_file(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
}

inline std::string where(std::string_view operation, std::string_view subject) {
    std::string text(operation);
    if (!subject.empty())
        text.append(" ").append(subject);
    return text;
}

// Runs `work` on a fresh connection, closed before returning.
template <typename Work>
auto run(std::string_view operation, std::string_view subject, Work&& work) {
    const std::filesystem::path& path = db_path();
    try {
        SQLite::Database db = connect(path);
        return work(db);
    } catch (const SQLite::Exception& e) {
        const int code = e.getErrorCode() & 0xff;  // the primary code of an extended one
        const bool busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        if (busy && update_lock::being_updated(path))
            throw BeingUpdatedError(update_lock::being_updated_message(where(operation, subject), path));
        throw std::runtime_error(where(operation, subject) + ": " + e.what() + " (" + path.string() + ")" +
                                 (busy ? "; another program is using the file, try again in a moment" : ""));
    }
}

// As run, inside one transaction that is rolled back when `work` throws;
// refused before anything is written when the file is newer than this program.
template <typename Work>
auto write(std::string_view operation, std::string_view subject, Work&& work) {
    return run(operation, subject, [&](SQLite::Database& db) {
        SQLite::Transaction transaction(db);
        schema::require_writable(db, db_path(), where(operation, subject));
        if constexpr (std::is_void_v<decltype(work(db))>) {
            work(db);
            transaction.commit();
        } else {
            auto result = work(db);
            transaction.commit();
            return result;
        }
    });
}

}  // namespace harnoly::database::access
