// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// How each store operation reaches the file: a fresh connection per call,
// engine errors rethrown with the operation, its subject and the file named.
#pragma once

#include "core/records/database.hpp"
#include "core/records/schema.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/Savepoint.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace harnoly::database::access {

// How long an operation waits for another process's lock before failing:
// the window waits on it, so it stays short; the user is told and can try again.
inline constexpr int kBusyTimeoutMs = 250;

inline SQLite::Database connect(const std::filesystem::path& path) {
    return SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
}

inline std::string where(std::string_view operation, std::string_view subject) {
    std::string text(operation);
    if (!subject.empty())
        text.append(" ").append(subject);
    return text;
}

// The connection of this thread's open Batch (batch.hpp), or null.
inline SQLite::Database*& batch_connection() {
    thread_local SQLite::Database* shared = nullptr;
    return shared;
}

// Runs `work` on a fresh connection, closed before returning (on the batch's
// own when one is open).
template <typename Work>
auto run(std::string_view operation, std::string_view subject, Work&& work) {
    const std::filesystem::path& path = db_path();
    try {
        if (SQLite::Database* shared = batch_connection())
            return work(*shared);
        SQLite::Database db = connect(path);
        return work(db);
    } catch (const SQLite::Exception& e) {
        const int code = e.getErrorCode() & 0xff;  // the primary code of an extended one
        const bool busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        throw std::runtime_error(where(operation, subject) + ": " + e.what() + " (" + path.string() + ")" +
                                 (busy ? "; another program is using the file, try again in a moment" : ""));
    }
}

// As run, inside one transaction that is rolled back when `work` throws (in
// a batch, a savepoint within the batch's transaction); refused before
// anything is written when the file is newer than this program.
template <typename Work>
auto write(std::string_view operation, std::string_view subject, Work&& work) {
    return run(operation, subject, [&](SQLite::Database& db) {
        std::optional<SQLite::Transaction> transaction;
        std::optional<SQLite::Savepoint> savepoint;
        if (batch_connection())
            savepoint.emplace(db, "store_write");
        else
            transaction.emplace(db);
        const auto commit = [&] { savepoint ? savepoint->release() : transaction->commit(); };
        schema::require_writable(db, db_path(), where(operation, subject));
        if constexpr (std::is_void_v<decltype(work(db))>) {
            work(db);
            commit();
        } else {
            auto result = work(db);
            commit();
            return result;
        }
    });
}

}  // namespace harnoly::database::access
