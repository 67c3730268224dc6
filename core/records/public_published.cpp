// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/public_published.hpp"

#include "core/records/db_access.hpp"

namespace harnoly::database {

// Keeps two SQLite tables keyed by collection, one row per resource sent and one sync token per
// collection. Each function prepares its own statement inside a lambda, which access::run takes
// for reads and access::write for changes, so nothing is held here between calls. Saving or
// forgetting a resource leaves the token as it was; the caller stores that separately.
std::map<std::string, PublishedResource> get_published(std::string_view collection) {
    return access::run("get_published", collection, [&](SQLite::Database& db) {
        SQLite::Statement select(db,
                                 "SELECT href, uid, digest, etag FROM public_published WHERE collection = ?");
        select.bind(1, std::string(collection));
        std::map<std::string, PublishedResource> found;
        while (select.executeStep()) {
            PublishedResource resource{select.getColumn(0).getString(), select.getColumn(1).getString(),
                                       select.getColumn(2).getString(), select.getColumn(3).getString()};
            // The map's pair builds its key before its value, so href is copied before the move
            // empties resource.
            found.emplace(resource.href, std::move(resource));
        }
        return found;
    });
}

void save_published(std::string_view collection, const PublishedResource& resource) {
    access::write("save_published", resource.href, [&](SQLite::Database& db) {
        // REPLACE drops the whole conflicting row first, so uid, digest and etag are all renewed
        // together, an empty etag included.
        SQLite::Statement insert(
            db,
            "INSERT OR REPLACE INTO public_published (collection, href, uid, digest, etag)"
            " VALUES (?, ?, ?, ?, ?)");
        insert.bind(1, std::string(collection));
        insert.bind(2, resource.href);
        insert.bind(3, resource.uid);
        insert.bind(4, resource.digest);
        insert.bind(5, resource.etag);
        insert.exec();
    });
}

void forget_published(std::string_view collection, std::string_view href) {
    access::write("forget_published", href, [&](SQLite::Database& db) {
        // Both columns must match, so the same href under another collection stays; when no row
        // matches, nothing is deleted and no error arises.
        SQLite::Statement remove(db, "DELETE FROM public_published WHERE collection = ? AND href = ?");
        remove.bind(1, std::string(collection));
        remove.bind(2, std::string(href));
        remove.exec();
    });
}

std::string get_public_token(std::string_view collection) {
    return access::run("get_public_token", collection, [&](SQLite::Database& db) {
        SQLite::Statement select(db, "SELECT sync_token FROM public_collections WHERE collection = ?");
        select.bind(1, std::string(collection));
        // A collection without a row and one saved with an empty token both give an empty string.
        return select.executeStep() ? select.getColumn(0).getString() : std::string();
    });
}

void save_public_token(std::string_view collection, std::string_view token) {
    access::write("save_public_token", collection, [&](SQLite::Database& db) {
        SQLite::Statement insert(
            db, "INSERT OR REPLACE INTO public_collections (collection, sync_token) VALUES (?, ?)");
        insert.bind(1, std::string(collection));
        insert.bind(2, std::string(token));
        insert.exec();
    });
}

}  // namespace harnoly::database
