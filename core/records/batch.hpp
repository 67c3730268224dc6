// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Many store operations as one: while a Batch is open, every operation of
// its thread (add_event, update_event, ...) runs on the batch's connection
// inside its one transaction, so a whole import is kept or nothing of it is.
// A write that throws (other than a refusal of its fields, checked before it
// writes) spoils the batch: commit() then refuses, and nothing is kept.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
class Transaction;
}  // namespace SQLite

namespace harnoly::database {

class Batch {
public:
    // Opens the records file (setup or use_file fixed it) and begins the
    // transaction; `operation` names it in errors. One batch per thread.
    explicit Batch(std::string_view operation);
    // Rolls back whatever was not committed.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Keeps everything done since the batch opened; throws std::logic_error
    // when an operation in it failed.
    void commit();

private:
    std::string _operation;
    std::unique_ptr<SQLite::Database> _db;
    std::unique_ptr<SQLite::Transaction> _transaction;
};

}  // namespace harnoly::database
