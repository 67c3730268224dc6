// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/search.hpp"

#include "core/json/utf8_validate.hpp"
#include "core/records/db_access.hpp"
#include "core/records/search_index.hpp"
#include "core/records/snippet.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace harnoly::search {
namespace {

// Each kind's rows: the key, date, the searched columns as the snippet
// prefers them, and the index over them. Kind is the position in the table.
struct Source {
    Kind kind;
    const char* table;
    const char* key;
    const char* index;
    std::array<const char*, 3> columns;  // unused ones are nullptr
};

constexpr std::array<Source, 3> kSources{{
    {Kind::note, "notes", "rowid", "notes_search", {"content", nullptr, nullptr}},
    {Kind::sermon, "sermon_texts", "rowid", "sermons_search", {"title", "text", nullptr}},
    {Kind::event, "events", "id", "events_search", {"title", "place", "details"}},
}};

std::size_t code_points(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The full-text query for `text` as one string: every character literal.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// A LIKE pattern matching `text` anywhere, with its wildcards and the escape
// character taken literally.
std::string like_pattern(std::string_view text) {
    std::string out = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "%";
}

// One SELECT per kind yielding (date_key, kind, key), ordered newest first.
std::string hits_sql(bool indexed) {
    std::string sql;
    for (const Source& source : kSources) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += std::string("SELECT date_key, ") + std::to_string(static_cast<int>(source.kind)) +
               " AS kind, " + source.key + " AS key FROM " + source.table;
        // A scan reads the table in storage order and sorts what it found:
        // walking it in date order through an index costs a lookup per row.
        sql += indexed ? " WHERE " : " NOT INDEXED WHERE ";
        if (indexed) {
            // Through the source table, so the row is read as it stands.
            sql += std::string(source.key) + " IN (SELECT rowid FROM " + source.index + " WHERE " +
                   source.index + " MATCH ?1)";
            continue;
        }
        std::string any;
        for (const char* column : source.columns) {
            if (!column)
                continue;
            any += (any.empty() ? "" : " OR ") + std::string(column) + " LIKE ?1 ESCAPE '\\'";
        }
        sql += "(" + any + ")";
    }
    return sql + " ORDER BY date_key DESC, kind, key DESC LIMIT ?2";
}

std::string columns_sql(const Source& source) {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < source.columns.size(); ++i) {
        sql += (i ? ", " : "") + std::string(source.columns[i] ? source.columns[i] : "''");
    }
    return sql + " FROM " + source.table + " WHERE " + source.key + " = ?";
}

// The snippet from the first column holding the text, else from the first
// column with anything in it.
void place_snippet(Hit& hit, const Source& source, SQLite::Statement& row, std::string_view text) {
    std::optional<std::size_t> fallback;
    for (std::size_t i = 0; i < source.columns.size() && source.columns[i]; ++i) {
        const std::string value = row.getColumn(static_cast<int>(i)).getString();
        if (snippet::find_ignoring_ascii_case(value, text)) {
            const snippet::Snippet s = snippet::around(value, text);
            hit.field = source.columns[i];
            hit.snippet = s.text;
            hit.match_start = s.match_start;
            hit.match_length = s.match_length;
            return;
        }
        if (!fallback && !value.empty())
            fallback = i;
    }
    const std::size_t i = fallback.value_or(0);
    hit.field = source.columns[i];
    hit.snippet = snippet::around(row.getColumn(static_cast<int>(i)).getString(), "").text;
}

// Rows written by another program (an earlier one, or a hand edit) have no
// index entries yet: they are indexed before the search. A file that cannot
// be written just now is searched as its index stands.
void index_rows_written_elsewhere(SQLite::Database& db) {
    try {
        if (database::search_index::keys_in_step(db))
            return;
        SQLite::Transaction transaction(db);
        database::schema::require_writable(db, database::db_path(), "search");
        database::search_index::catch_up(db);
        transaction.commit();
    } catch (const database::NewerFileError&) {
    } catch (const SQLite::Exception&) {
    }
}

}  // namespace

std::string_view kind_key(Kind kind) {
    switch (kind) {
        case Kind::note:
            return "note";
        case Kind::sermon:
            return "sermon";
        case Kind::event:
            return "event";
    }
    return "";
}

std::vector<Hit> find(std::string_view text, std::size_t limit) {
    if (const auto bad = utf8::first_invalid_byte(text)) {
        throw std::invalid_argument("search: the text is not UTF-8 (byte " + std::to_string(*bad + 1) + ")");
    }
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos || limit == 0)
        return {};
    const bool indexed = code_points(text) >= kIndexedLength;
    return database::access::run("search", "", [&](SQLite::Database& db) {
        index_rows_written_elsewhere(db);
        SQLite::Statement hits(db, hits_sql(indexed));
        hits.bind(1, indexed ? quoted(text) : like_pattern(text));
        hits.bind(2, static_cast<std::int64_t>(std::min<std::size_t>(limit, INT64_MAX)));
        std::vector<SQLite::Statement> rows;
        for (const Source& source : kSources)
            rows.emplace_back(db, columns_sql(source));

        std::vector<Hit> found;
        while (hits.executeStep()) {
            const auto kind = static_cast<std::size_t>(hits.getColumn(1).getInt());
            const std::int64_t key = hits.getColumn(2).getInt64();
            SQLite::Statement& row = rows[kind];
            row.reset();
            row.bind(1, key);
            if (!row.executeStep())
                continue;
            Hit hit;
            hit.date_key = hits.getColumn(0).getString();
            hit.kind = kSources[kind].kind;
            if (hit.kind == Kind::event)
                hit.event_id = key;
            place_snippet(hit, kSources[kind], row, text);
            found.push_back(std::move(hit));
        }
        return found;
    });
}

}  // namespace harnoly::search
