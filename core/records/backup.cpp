// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/backup.hpp"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <system_error>
#include <thread>

namespace harnoly::backup {
namespace {

namespace fs = std::filesystem;

// How long a copy waits for writers of the source to let it read.
constexpr std::chrono::seconds kBusyLimit{10};
// The source is polled at this interval, so the 10 s limit allows about 500 tries at most.
constexpr std::chrono::milliseconds kBusyPause{20};

}  // namespace

// Copies every page in one step, which reads one state of the file; a step
// refused by a writer's lock is tried again.
void copy_pages(SQLite::Database& from, SQLite::Database& to) {
    // SQLiteCpp takes the destination first, the reverse of this function's parameters.
    SQLite::Backup backup(to, from);
    const auto deadline = std::chrono::steady_clock::now() + kBusyLimit;
    for (;;) {
        // -1 asks for all remaining pages at once. SQLiteCpp returns busy and locked as a status
        // but throws on other errors, so a broken file ends the loop at once instead of being
        // retried until the deadline.
        const int status = backup.executeStep(-1);
        if (status == SQLITE_DONE)
            return;
        // Tested after the attempt, so at least one step is tried however late it is.
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the file stayed locked by another program for " +
                                     std::to_string(kBusyLimit.count()) + " s");
        }
        std::this_thread::sleep_for(kBusyPause);
    }
}

namespace {

void check_integrity(const fs::path& file) {
    SQLite::Database db(file, SQLite::OPEN_READONLY);
    SQLite::Statement check(db, "PRAGMA integrity_check");
    std::string report;
    while (check.executeStep())
        report += (report.empty() ? "" : "; ") + check.getColumn(0).getString();
    if (report != "ok")
        throw std::runtime_error("the copy fails its integrity check: " + report);
}

// "<stem>-" and ".db" around a date key.
std::string copy_prefix(const fs::path& db) { return db.stem().string() + "-"; }
constexpr std::string_view kCopyExtension = ".db";

// For a database "records.db", the name "records-2026-03-01.db" has 8 + 10 + 3 = 21 characters and
// gives the ten in the middle to the date parser. The exact length is tested first, so prefix and
// extension cannot overlap and substr gets exactly ten characters. Any name refused here stays out
// of the rotation.
std::optional<Date> date_of_copy(const fs::path& db, const fs::path& file) {
    const std::string name = file.filename().string();
    const std::string prefix = copy_prefix(db);
    if (name.size() != prefix.size() + 10 + kCopyExtension.size() || !name.starts_with(prefix) ||
        !name.ends_with(kCopyExtension)) {
        return std::nullopt;
    }
    return date::parse_date_key(std::string_view(name).substr(prefix.size(), 10));
}

// The Monday stands for its whole week, as the key of the set in dates_to_remove.
Date monday_of(Date d) { return date::add_days(d, -date::weekday_index(d)); }

}  // namespace

void copy_database(const fs::path& source, const fs::path& target, file_write::Existing existing) {
    const std::string what = "backup of " + source.string() + " to " + target.string() + " failed: ";
    std::error_code ec;
    if (!fs::is_regular_file(source, ec))
        throw BackupError(what + "there is no file to copy");
    // Failures of the target check, SQLite, the integrity check and the commit all leave as
    // BackupError with `what` in front. TargetExists has its own handler, placed first, so callers
    // can tell a file left in place from a failed copy.
    try {
        // The target is checked before SQLite writes anything, and the copy
        // is made beside the file a link names, so the link stays a link.
        file_write::PendingFile copy(target, existing);
        {
            // Both connections close at the end of this block, before the integrity check opens
            // the copy by itself and commit() puts it in place. The copy is opened without
            // OPEN_CREATE, so the pending file must already exist.
            SQLite::Database from(source, SQLite::OPEN_READONLY);
            SQLite::Database to(copy.temporary(), SQLite::OPEN_READWRITE);
            copy_pages(from, to);
        }
        check_integrity(copy.temporary());
        copy.commit();
    } catch (const file_write::TargetExists& e) {
        throw BackupExists(what + e.what());
    } catch (const std::exception& e) {
        throw BackupError(what + e.what());
    }
}

fs::path backups_dir(const fs::path& db) { return db.parent_path() / "backups"; }

fs::path daily_copy(const fs::path& db, Date d) {
    return backups_dir(db) / (copy_prefix(db) + date::date_key(d) + std::string(kCopyExtension));
}

// With copies for each day from 1 to 18 March 2026 and `keep` the 18th, the seven newest (12 to
// 18) stay. Of the older ones the 11th, the 8th and the 1st stay, each the first met in its
// Monday-to-Sunday week; the 10th, the 9th and the 7th to 2nd are returned. Duplicates are dropped
// first, or they would use up daily places.
std::vector<Date> dates_to_remove(std::vector<Date> copies, Date keep) {
    std::sort(copies.begin(), copies.end(), std::greater<>());
    copies.erase(std::unique(copies.begin(), copies.end()), copies.end());
    std::vector<Date> removed;
    std::set<Date> weeks;
    for (std::size_t i = kDailyCopies; i < copies.size(); ++i) {
        const Date d = copies[i];
        // Newest first, so the first copy met in a week is its newest.
        const bool weekly = weeks.size() < kWeeklyCopies && weeks.insert(monday_of(d)).second;
        // `keep` matters when the clock has been set back: today's copy may then be older than the
        // seven newest and not the newest of its week.
        if (!weekly && d != keep)
            removed.push_back(d);
    }
    return removed;
}

DailyResult make_daily_copy(const fs::path& db, Date today) {
    DailyResult result;
    std::error_code ec;
    const fs::path target = daily_copy(db, today);
    // When today's copy is already there, the call ends before the rotation, so old copies are
    // removed only after a new one was made.
    if (!fs::is_regular_file(db, ec) || fs::exists(target, ec))
        return result;
    fs::create_directories(backups_dir(db), ec);
    if (ec) {
        throw BackupError("daily backup of " + db.string() + " failed: cannot create " +
                          backups_dir(db).string() + ": " + ec.message());
    }
    copy_database(db, target);
    result.made = target;

    std::vector<Date> copies;
    // If the directory cannot be opened, the iterator starts at its end and nothing is rotated.
    for (const fs::directory_entry& entry : fs::directory_iterator(backups_dir(db), ec)) {
        if (const auto d = date_of_copy(db, entry.path()); d && entry.is_regular_file(ec))
            copies.push_back(*d);
    }
    for (Date d : dates_to_remove(copies, today)) {
        const fs::path old = daily_copy(db, d);
        // remove() returns false without an error when the file is already gone; only a real error
        // throws.
        if (!fs::remove(old, ec) && ec) {
            throw BackupError("daily backup rotation: cannot remove " + old.string() + ": " + ec.message());
        }
        result.removed.push_back(old);
    }
    return result;
}

}  // namespace harnoly::backup
