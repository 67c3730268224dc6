// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A records file of 100,000 single events and 500 repeating series over 30
// years, shared by the benchmarks of the store and of the month grid.
#pragma once

#include "core/records/database.hpp"
#include "core/records/recurrence.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace harnoly::bench {

namespace fs = std::filesystem;

constexpr int kEventCount = 100000;
constexpr int kSeriesCount = 500;
constexpr int kFirstYear = 1997;
constexpr int kYears = 30;

// The rule of series `i`: a mix of the weekly, monthly and yearly repeats a
// church keeps, some ending by date or count, each true of its start (the
// choices take no other).
inline std::string series_rule(int i, Date start) {
    namespace recurrence = harnoly::recurrence;
    using recurrence::Frequency;
    recurrence::RuleChoice choice;
    switch (i % 5) {
        case 0:
            choice.frequency = Frequency::weekly;
            break;
        case 1:
            // Six days a week; one that starts on a Sunday keeps Sunday for Saturday.
            choice = {.frequency = Frequency::weekly, .weekdays = {0, 1, 2, 3, 4, 5}};
            if (date::is_sunday(start))
                choice.weekdays.back() = 6;
            break;
        case 2: {
            // A fifth weekday is also the last: said as "last", as most churches would.
            const int week = recurrence::week_of_month(start);
            const bool last = recurrence::last_of_its_weekday(start) && (i % 3 == 0 || week == 5);
            choice = {.frequency = Frequency::monthly, .week_of_month = last ? -1 : week};
            break;
        }
        case 3:
            choice = {.frequency = Frequency::monthly, .interval = 3, .count = 40};
            break;
        default:
            choice = {.frequency = Frequency::yearly, .until = date::add_days(start, 3650)};
            break;
    }
    return harnoly::recurrence::build_rule(choice, start, true);
}

// A records file of the program's layout in a temporary directory, made the
// one in use, and removed at exit.
class TemporaryRecords {
public:
    TemporaryRecords() {
        std::string pattern = (fs::temp_directory_path() / "harnoly-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary directory");
        root_ = pattern;
        use();
        database::init_db();
    }
    ~TemporaryRecords() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    TemporaryRecords(const TemporaryRecords&) = delete;
    TemporaryRecords& operator=(const TemporaryRecords&) = delete;

    // Makes this file the one the records functions use.
    void use() const { database::setup(root_ / "data"); }

private:
    fs::path root_;
};

// A temporary database of kEventCount single events and kSeriesCount series
// starting over kYears years, written in one transaction.
class LargeRecords : public TemporaryRecords {
public:
    LargeRecords() {
        const Date first = date::make(kFirstYear, 1, 1);
        const long long span = date::days_between(first, date::make(kFirstYear + kYears, 1, 1));
        SQLite::Database db(database::db_path(), SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO events (date_key, title, color) VALUES (?, ?, ?)");
        std::uint64_t state = 42;
        for (int i = 0; i < kEventCount; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const Date day = date::add_days(first, static_cast<long long>((state >> 33) % span));
            insert.bind(1, date::date_key(day));
            insert.bind(2, "구역 모임 " + std::to_string(i));
            insert.bind(3, "#1565C0");
            insert.exec();
            insert.reset();
        }
        SQLite::Statement series(
            db, "INSERT INTO events (date_key, title, start_time, rrule) VALUES (?, ?, ?, ?)");
        for (int i = 0; i < kSeriesCount; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const Date start = date::add_days(first, static_cast<long long>((state >> 33) % span));
            series.bind(1, date::date_key(start));
            series.bind(2, "예배 " + std::to_string(i));
            series.bind(3, i % 5 == 1 ? "06:00" : "19:30");
            series.bind(4, series_rule(i, start));
            series.exec();
            series.reset();
        }
        transaction.commit();
    }
};

}  // namespace harnoly::bench
