// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A records file whose March 2026 holds 100,000 single events, spread over
// its days at all hours, beside weekly series with skipped and changed
// dates: the month the grid must still move to at once.
#pragma once

#include "bench/large_records.hpp"
#include "core/records/database.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdio>
#include <string>

namespace harnoly::bench {

constexpr int kCrowdedYear = 2026;
// The code below counts on a month of 31 days: day numbers come from i % 31, and the series are
// placed so that nine weeks after early January falls in March.
constexpr int kCrowdedMonth = 3;
constexpr int kCrowdedEvents = 100000;
constexpr int kCrowdedSeries = 20;

class CrowdedMonth : public TemporaryRecords {
public:
    CrowdedMonth() {
        {
            // Opened without the create flag, so the file and its events table must already exist.
            // The inner scope closes this connection before the series are added through the
            // database functions.
            SQLite::Database db(database::db_path(), SQLite::OPEN_READWRITE);
            SQLite::Transaction transaction(db);
            SQLite::Statement insert(
                db, "INSERT INTO events (date_key, title, color, start_time) VALUES (?, ?, ?, ?)");
            for (int i = 0; i < kCrowdedEvents; ++i) {
                // Event 101 gets day 101 % 31 + 1 = 9, hour 101 / 31 = 3 and minute 707 % 60 = 47,
                // so "03:47". Every tenth event is stored with an empty start time instead.
                const unsigned day = static_cast<unsigned>(i % 31) + 1;
                char time[8];
                std::snprintf(time, sizeof time, "%02d:%02d", (i / 31) % 24, (i * 7) % 60);
                insert.bind(1, date::date_key(date::make(kCrowdedYear, kCrowdedMonth, day)));
                insert.bind(2, "구역 모임 " + std::to_string(i));
                insert.bind(3, "#1565C0");
                insert.bind(4, i % 10 == 0 ? std::string() : std::string(time));
                insert.exec();
                insert.reset();
            }
            transaction.commit();
        }
        for (int i = 0; i < kCrowdedSeries; ++i) {
            const Date start = date::make(kCrowdedYear, 1, static_cast<unsigned>(1 + i % 7));
            const std::int64_t series =
                database::add_event(start, database::EventFields{.title = "예배 " + std::to_string(i),
                                                                 .start_time = "19:30",
                                                                 .rule = "FREQ=WEEKLY"});
            // A multiple of seven days keeps this on a date the weekly rule yields: a series from
            // 1 January skips 5 March, and its 12 March occurrence moves to the 13th.
            const Date in_march = date::add_days(start, 7 * 9);
            database::skip_occurrence(series, in_march);
            database::change_occurrence(series, date::add_days(in_march, 7), date::add_days(in_march, 8),
                                        database::EventFields{.title = "옮긴 예배", .start_time = "20:00"});
        }
    }
};

}  // namespace harnoly::bench
