// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/sermon_passages.hpp"

#include "core/calendar/passage_finder.hpp"

#include <algorithm>
#include <vector>

namespace harnoly::database::sermon_passages {
namespace {

// Derives the rows of sermon_passages from sermon_texts. Both entry points read title and text, a
// NULL as an empty string, and hand them to write_rows, which only inserts; the old rows therefore
// have to be deleted before it runs. No transaction is opened here, so delete and inserts hold
// together only if the caller has one open on `db`.
void write_rows(SQLite::Database& db, const std::string& date_key, const std::string& title,
                const std::string& text) {
    std::vector<scripture::Passage> passages = scripture::find_passages(title);
    for (const scripture::Passage& p : scripture::find_passages(text)) {
        // The title's passages keep their places when the cap is reached, and a passage of the
        // text already in the list is not added again.
        if (passages.size() < scripture::kMaxFoundPassages &&
            std::ranges::find(passages, p) == passages.end())
            passages.push_back(p);
    }
    SQLite::Statement insert(
        db,
        "INSERT INTO sermon_passages (date_key, book, from_chapter, from_verse, to_chapter,"
        " to_verse) VALUES (?, ?, ?, ?, ?, ?)");
    for (const scripture::Passage& p : passages) {
        // An executed statement has to be reset before SQLite accepts new bindings.
        insert.reset();
        insert.bind(1, date_key);
        insert.bind(2, p.book);
        insert.bind(3, p.from_chapter);
        insert.bind(4, p.from_verse);
        insert.bind(5, p.to_chapter);
        insert.bind(6, p.to_verse);
        insert.exec();
    }
}

}  // namespace

void reindex(SQLite::Database& db, const std::string& date_key) {
    // Runs before the lookup, so a sermon that is gone loses its rows too.
    SQLite::Statement remove(db, "DELETE FROM sermon_passages WHERE date_key = ?");
    remove.bind(1, date_key);
    remove.exec();
    SQLite::Statement select(
        db, "SELECT coalesce(title, ''), coalesce(text, '') FROM sermon_texts WHERE date_key = ?");
    select.bind(1, date_key);
    if (select.executeStep())
        write_rows(db, date_key, select.getColumn(0).getString(), select.getColumn(1).getString());
}

void reindex_all(SQLite::Database& db) {
    db.exec("DELETE FROM sermon_passages");
    SQLite::Statement select(db,
                             "SELECT date_key, coalesce(title, ''), coalesce(text, '') FROM sermon_texts");
    while (select.executeStep()) {
        write_rows(db, select.getColumn(0).getString(), select.getColumn(1).getString(),
                   select.getColumn(2).getString());
    }
}

}  // namespace harnoly::database::sermon_passages
