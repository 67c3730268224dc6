// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The records store: pastoral notes, sermon texts and church events, kept in
// one SQLite file. Every operation opens its own connection and holds nothing
// in memory afterwards (only parsed repeat rules are cached); failures are
// thrown as std::runtime_error naming the operation, the date key and the
// database file.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"  // the store's events, declared apart

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::database {

// The layout version (PRAGMA user_version) this program writes; files of
// version 0 are those of every earlier program.
inline constexpr int kSchemaVersion = 10;

// A records file this program cannot use: one of the original tables lacks a
// column, or bringing the file up to date failed (and was undone).
struct SchemaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A write to a file from a newer program, which is only ever read.
struct NewerFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A records file another Harnoly is bringing up to date just now.
struct BeingUpdatedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How far bringing a file up to date has come, for a caller that shows it.
struct UpdateProgress {
    int from_version = 0;
    int to_version = 0;
    double fraction = 0;  // 0 to 1
};
// Called now and then while a file is copied and brought up to date, from
// the thread doing it; never called for a file already of this layout.
using ProgressReport = std::function<void(const UpdateProgress&)>;

// What init_db found and did.
struct OpenResult {
    int found_version = 0;
    int version = 0;
    // The file is newer than this program: reads work, every write throws
    // NewerFileError, and nothing has been written to it.
    bool read_only = false;
    // The copy kept by this call before migrating; empty when none was made.
    std::filesystem::path backup;
    // A sentence for the user when the file is read-only or schema objects
    // this program did not create were removed; empty otherwise.
    std::string notice;
    // Those objects ("trigger evil", "view v"), and the copy of the file as
    // it was before they were removed.
    std::vector<std::string> removed;
    std::filesystem::path removed_copy;
};

// Fixes the database file as `writable_dir`/church_calendar.db and creates
// `writable_dir` when it is missing (its parent must exist). Calling it again
// replaces the path; on failure the previous path stays.
void setup(const std::filesystem::path& writable_dir);

// Fixes `file` itself as the database file; its directory must exist.
void use_file(const std::filesystem::path& file);

// The database file fixed by setup or use_file; throws std::logic_error before either.
const std::filesystem::path& db_path();

// Creates the file and its tables where missing and brings an older file up
// to this program's layout, keeping a copy `<file>.v<N>.bak` beside it first
// (never replaced once made). Schema objects this program did not create
// are never run: the file is kept as "<file>.before-cleanup-YYYYMMDD-HHMMSS"
// and rebuilt without them. Throws SchemaError for a file it cannot use
// (a layout version below 0 among them) and BeingUpdatedError while another
// program brings it up to date.
OpenResult init_db(const ProgressReport& progress = {});

void save_note(Date d, std::string_view content);
// Empty text when the date has no note.
std::string load_note(Date d);

struct Sermon {
    std::string title;
    std::string text;

    friend bool operator==(const Sermon&, const Sermon&) = default;
};

void save_sermon(Date d, std::string_view title, std::string_view text);
// Empty title and text when the date has none.
Sermon load_sermon(Date d);
// Compare-and-save for a second writer on the same file: `text` is stored
// only while the stored note is still `loaded` (no note counts as empty).
// Empty when saved; otherwise the stored note, left as it was.
std::optional<std::string> save_note_if_unchanged(Date d, std::string_view loaded, std::string_view text);
// The same for the sermon's title and text, compared and saved together.
std::optional<Sermon> save_sermon_if_unchanged(Date d, const Sermon& loaded, const Sermon& sermon);
// The text alone; saving it keeps the date's sermon title.
void save_sermon_text(Date d, std::string_view text);
std::string load_sermon_text(Date d);

// The date keys of the month whose note or sermon text holds more than white space.
std::set<std::string> get_written_days(int year, int month);

}  // namespace harnoly::database
