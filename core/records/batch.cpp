// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/batch.hpp"

#include "core/records/db_access.hpp"

namespace harnoly::database {

// Opens one connection with one transaction and publishes it through access::batch_connection().
// The pointer is set last, so a constructor that throws leaves no batch registered, and the
// destructor withdraws it before it rolls back and closes the connection. commit() refuses once
// access::batch_failed() is set, which each new batch clears.
Batch::Batch(std::string_view operation) : _operation(operation) {
    if (access::batch_connection())
        throw std::logic_error(_operation + ": another batch is open on this thread");
    try {
        _db = std::make_unique<SQLite::Database>(db_path(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 access::kBusyTimeoutMs);
        _db->exec("PRAGMA cache_size = -65536");  // a large batch stays in memory until commit
        _transaction = std::make_unique<SQLite::Transaction>(*_db);
        // Runs inside the transaction. If it throws, the members unwind in reverse order, so the
        // transaction rolls back while its connection is still open.
        schema::require_writable(*_db, db_path(), _operation);
    } catch (const SQLite::Exception& e) {
        throw std::runtime_error(_operation + ": " + e.what() + " (" + db_path().string() + ")");
    }
    access::batch_connection() = _db.get();
    access::batch_failed() = false;
}

Batch::~Batch() {
    access::batch_connection() = nullptr;
    _transaction.reset();  // rolls back when not committed
}

void Batch::commit() {
    if (access::batch_failed())
        throw std::logic_error(_operation +
                               ": an operation inside the batch failed, so nothing of it is kept");
    try {
        _transaction->commit();
    } catch (const SQLite::Exception& e) {
        throw std::runtime_error(_operation + ": " + e.what() + " (" + db_path().string() + ")");
    }
}

}  // namespace harnoly::database
