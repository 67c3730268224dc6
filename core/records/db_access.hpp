// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// How each store operation reaches the file: a fresh connection per call,
// engine errors rethrown with the operation, its subject and the file named.
#pragma once

#include "core/records/database.hpp"
#include "core/records/schema.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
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

// Set when an operation failed inside this thread's batch, which may then
// hold half of it: the batch refuses to commit.
inline bool& batch_failed() {
    thread_local bool failed = false;
    return failed;
}

// As run, inside one transaction that is rolled back when `work` throws;
// refused before anything is written when the file is newer than this
// program. In a batch, `work` runs in the batch's transaction, and a failure
// spoils the whole batch (a savepoint per operation would make the search
// index flush its pending rows each time).
template <typename Work>
auto write(std::string_view operation, std::string_view subject, Work&& work) {
    return run(operation, subject, [&](SQLite::Database& db) {
        std::optional<SQLite::Transaction> transaction;
        if (!batch_connection())
            transaction.emplace(db);
        const auto commit = [&] {
            if (transaction)
                transaction->commit();
        };
        try {
            if (transaction)  // a batch checked the file when it began
                schema::require_writable(db, db_path(), where(operation, subject));
            if constexpr (std::is_void_v<decltype(work(db))>) {
                work(db);
                commit();
            } else {
                auto result = work(db);
                commit();
                return result;
            }
        } catch (...) {
            batch_failed() = batch_connection() != nullptr;
            throw;
        }
    });
}

}  // namespace harnoly::database::access
