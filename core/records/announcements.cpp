// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/announcements.hpp"

#include "core/records/db_access.hpp"

#include <algorithm>
#include <stdexcept>

namespace harnoly::database {
namespace {

// Stores one free text per date key in the announcements table and reads it back. Both saves run
// check_announcements before they open a write, then issue a single upsert through access::write.
// The load and the conditional save share read_stored, which gives an empty string when there is
// no row, so a Sunday without a row and one with an empty text look the same to callers.
constexpr const char* kOperation = "save_announcements";

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "교회" is six bytes, two of
// them lead bytes, so it counts as 2. Malformed text is not refused here; a stray continuation
// byte simply adds nothing.
std::size_t code_points_of(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string read_stored(SQLite::Database& db, const std::string& key) {
    SQLite::Statement select(db, "SELECT text FROM announcements WHERE date_key = ?");
    select.bind(1, key);
    return select.executeStep() ? select.getColumn(0).getString() : std::string();
}

}  // namespace

void check_announcements(Date d, std::string_view text) {
    const std::string key = date::date_key(d);
    if (date::sunday_first_index(d) != 0)
        throw std::invalid_argument(std::string(kOperation) + " " + key +
                                    ": announcements belong to a Sunday");
    if (const std::size_t length = code_points_of(text); length > kMaxAnnouncementCodePoints) {
        throw std::invalid_argument(std::string(kOperation) + " " + key + ": " + std::to_string(length) +
                                    " characters; at most " + std::to_string(kMaxAnnouncementCodePoints) +
                                    " are kept");
    }
}

void save_announcements(Date sunday, std::string_view text) {
    check_announcements(sunday, text);
    const std::string key = date::date_key(sunday);
    access::write(kOperation, key, [&](SQLite::Database& db) {
        SQLite::Statement upsert(db,
                                 "INSERT INTO announcements (date_key, text, updated) VALUES (?, ?, "
                                 "datetime('now')) ON CONFLICT(date_key) DO UPDATE SET text = excluded.text,"
                                 " updated = excluded.updated");
        upsert.bind(1, key);
        upsert.bind(2, std::string(text));
        upsert.exec();
    });
}

std::string load_announcements(Date sunday) {
    const std::string key = date::date_key(sunday);
    return access::run("load_announcements", key, [&](SQLite::Database& db) { return read_stored(db, key); });
}

// One statement writes only over the expected text, under one write lock.
std::optional<std::string> save_announcements_if_unchanged(Date sunday, std::string_view loaded,
                                                           std::string_view text) {
    check_announcements(sunday, text);
    const std::string key = date::date_key(sunday);
    return access::write(kOperation, key, [&](SQLite::Database& db) -> std::optional<std::string> {
        // A missing row compares as the empty text, so a `loaded` of "" lets the first text in.
        // With "A" stored and "B" loaded, the SELECT yields no row, nothing is inserted and exec()
        // returns 0. The WHERE also lets SQLite's parser tell ON CONFLICT from a join's ON clause
        // after a SELECT.
        SQLite::Statement upsert(
            db,
            "INSERT INTO announcements (date_key, text, updated) SELECT ?1, ?2, datetime('now')"
            " WHERE coalesce((SELECT text FROM announcements WHERE date_key = ?1), '') = ?3"
            " ON CONFLICT(date_key) DO UPDATE SET text = excluded.text, updated = excluded.updated");
        upsert.bind(1, key);
        upsert.bind(2, std::string(text));
        upsert.bind(3, std::string(loaded));
        if (upsert.exec() > 0)
            return std::nullopt;
        // Read within the same write call, so the caller gets the text that made the comparison
        // fail.
        return read_stored(db, key);
    });
}

}  // namespace harnoly::database
