// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A records store in a private temporary directory, with a connection of the
// test's own to look at the file directly.
#pragma once

#include "core/records/database.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace harnoly::test_support {

// Gives record-store tests a throwaway directory, helpers to look at the result, and fixtures that
// prepare the store. RecordsTest makes the directory and hands its data path to database::setup;
// OpenRecordsTest goes one step further and calls init_db, so a test picks its fixture by whether
// the database should exist yet. Checks then go around the store's own API, opening the same file
// through SQLiteCpp and comparing rows as plain text.
inline std::string read_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message of the std::runtime_error `operation` throws; a failure when it
// throws none.
inline std::string message_of(const std::function<void()>& operation) {
    // SQLite::Exception derives from std::runtime_error, so SQLiteCpp errors are caught here too.
    // An exception of another type passes through to GoogleTest.
    try {
        operation();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // ADD_FAILURE is not fatal, so the caller goes on and compares the empty string returned
    // below.
    ADD_FAILURE() << "no std::runtime_error thrown";
    return "";
}

// The names of the entries of `dir`, sorted.
inline std::vector<std::string> file_names_in(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives entries in no specified order; sorting lets a test compare with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps the order of `events`, so a test can check the store's sorting through the titles alone.
inline std::vector<std::string> titles_of(const std::vector<database::EventRecord>& events) {
    std::vector<std::string> titles;
    for (const database::EventRecord& event : events)
        titles.push_back(event.title);
    return titles;
}

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "harnoly-db-XXXXXX").string();
        // mkdtemp writes the generated name over the six X's in place, so `pattern` holds the real
        // path only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        data_dir_ = root_ / "data";
        database::setup(data_dir_);
    }

    void TearDown() override {
        namespace fs = std::filesystem;
        // The error_code overloads report failure without throwing, so a test that never created
        // the database file still tears down quietly.
        std::error_code ignored;
        fs::permissions(db_file(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                        ignored);
        fs::remove_all(root_, ignored);
    }

    std::filesystem::path db_file() const { return data_dir_ / "church_calendar.db"; }

    // Without OPEN_CREATE the open throws when the file is missing, instead of leaving an empty
    // database behind.
    SQLite::Database raw() const { return SQLite::Database(db_file(), SQLite::OPEN_READWRITE); }

    // Every row `sql` yields in `file`, one line per row with columns joined by '|'.
    static std::string rows_in(const std::filesystem::path& file, const std::string& sql) {
        SQLite::Database db(file, SQLite::OPEN_READONLY);
        SQLite::Statement query(db, sql);
        std::string out;
        while (query.executeStep()) {
            for (int i = 0; i < query.getColumnCount(); ++i) {
                // The separator goes before each column but the first: the values 1 and NULL give
                // "1|NULL". A text column holding the word NULL reads the same as a real null.
                out += (i ? "|" : "");
                out += query.getColumn(i).isNull() ? "NULL" : query.getColumn(i).getString();
            }
            out += "\n";
        }
        return out;
    }

    std::string rows_of(const std::string& sql) const { return rows_in(db_file(), sql); }

    // One string for the content of three tables, for comparing before and after an operation.
    // Ordering by key keeps it stable, and the "--" lines show which table a row belongs to; three
    // empty tables give just the two separators.
    std::string all_rows() const {
        return rows_of("SELECT * FROM notes ORDER BY date_key") + "--\n" +
               rows_of("SELECT * FROM sermon_texts ORDER BY date_key") + "--\n" +
               rows_of("SELECT * FROM events ORDER BY id");
    }

    std::string schema() const {
        return rows_of("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
    }

    // Writes past the store's own code. The other columns get their schema defaults, and a broken
    // constraint throws from exec().
    void insert_raw_event(const std::string& key, const std::string& title) const {
        SQLite::Database db = raw();
        SQLite::Statement insert(db, "INSERT INTO events (date_key, title) VALUES (?, ?)");
        insert.bind(1, key);
        insert.bind(2, title);
        insert.exec();
    }

    std::filesystem::path root_;
    std::filesystem::path data_dir_;
};

// A records store already created at this program's layout.
class OpenRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        // The base must run first: it creates the directory and calls database::setup before
        // init_db is reached.
        RecordsTest::SetUp();
        database::init_db();
    }
};

}  // namespace harnoly::test_support
