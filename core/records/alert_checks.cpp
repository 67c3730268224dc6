// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/alert_checks.hpp"

#include "core/records/db_access.hpp"
#include "core/records/event_checks.hpp"

#include <cstdio>

namespace harnoly::database {

std::optional<LocalMinute> minute_of(Date d, std::string_view time) {
    // This check must come first, since the digits below are read by fixed position. An empty time
    // passes and counts as midnight.
    if (!time.empty() && !is_clock_time(time))
        return std::nullopt;
    const int hour = time.empty() ? 0 : (time[0] - '0') * 10 + (time[1] - '0');
    const int minute = time.empty() ? 0 : (time[3] - '0') * 10 + (time[4] - '0');
    // The day count moves from sys_days to local_days unchanged, so no time zone shifts the
    // minute.
    return LocalMinute{std::chrono::local_days{std::chrono::sys_days{d}.time_since_epoch()} +
                       std::chrono::hours{hour} + std::chrono::minutes{minute}};
}

std::string minute_text(LocalMinute minute) {
    // Rounding down, not towards zero, keeps in_day between 0 and 1439 for days before 1970 as
    // well.
    const auto day = std::chrono::floor<std::chrono::days>(minute);
    const auto in_day = minute - day;
    char text[8];
    std::snprintf(text, sizeof text, "T%02d:%02d", static_cast<int>(in_day.count() / 60),
                  static_cast<int>(in_day.count() % 60));
    return date::date_key(Date{std::chrono::sys_days{day.time_since_epoch()}}) + text;
}

std::optional<LocalMinute> minute_from_text(std::string_view text) {
    // Ten characters of date, the T and five of time make 16. The length test also keeps the fixed
    // offsets inside the text and the time part from being empty, which minute_of would take as
    // midnight.
    if (text.size() != 16 || text[10] != 'T')
        return std::nullopt;
    const std::optional<Date> d = date::parse_date_key(text.substr(0, 10));
    if (!d || !is_clock_time(text.substr(11)))
        return std::nullopt;
    return minute_of(*d, text.substr(11));
}

std::optional<LocalMinute> alerts_checked_until() {
    const std::string text = access::run("alerts_checked_until", "", [](SQLite::Database& db) {
        SQLite::Statement select(db, "SELECT checked_until FROM alert_checks WHERE id = 1");
        // With no row yet the text is empty, fails the length test of minute_from_text and so
        // comes out as no value.
        return select.executeStep() ? select.getColumn(0).getString() : std::string();
    });
    return minute_from_text(text);
}

void set_alerts_checked_until(LocalMinute minute) {
    const std::string text = minute_text(minute);
    access::write("set_alerts_checked_until", text, [&](SQLite::Database& db) {
        // The fixed id 1 makes each later write replace the same row, the one alerts_checked_until
        // reads.
        SQLite::Statement upsert(db,
                                 "INSERT INTO alert_checks (id, checked_until) VALUES (1, ?)"
                                 " ON CONFLICT (id) DO UPDATE SET checked_until = excluded.checked_until");
        upsert.bind(1, text);
        upsert.exec();
    });
}

}  // namespace harnoly::database
