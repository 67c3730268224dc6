// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Thirty years of weekly sermons (1997-2026, about 1,600 with the feasts),
// each naming the day's gospel and another passage, in a temporary records
// file: what the preaching history's benchmarks run on.
#pragma once

#include "bench/large_records.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/records/sermon_passages.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>
#include <filesystem>
#include <string>

namespace harnoly::bench {

constexpr int kFirstSermonYear = 1997, kLastSermonYear = 2026;

constexpr std::array<const char*, 8> kOtherPassages{"창 12:1-9",    "시편 23편", "사 40:1-11", "롬 8:28-39",
                                                    "고전 13:1-13", "엡 2:1-10", "John 3:16",  "빌 2:5-11"};

inline std::string sermon_text(const liturgical::LiturgicalDay& day, int turn) {
    std::string text = "본문: ";
    const lectionary::ReadingSet* set = lectionary::get_readings(day.lectionary_key(), day.lectionary_year());
    text += set != nullptr && set->gospel ? *set->gospel : "마태복음 5:1-12";
    text += "\n오늘 말씀은 " +
            std::string(kOtherPassages[static_cast<std::size_t>(turn) % kOtherPassages.size()]) +
            "과 함께 읽습니다. 예배 후 3:30 PM 당회.\n";
    for (int line = 0; line < 40; ++line)
        text += "설교 본문의 한 줄입니다. 성도들과 함께 말씀을 나누었습니다.\n";
    return text;
}

// The sermons written straight into the file, then indexed by the code a
// migration runs: 1,600 saves one by one would only time the disk.
struct Sermons {
    Sermons() {
        const std::filesystem::path data(HARNOLY_DATA_DIR);
        harnoly::denom::load(data / "denom.json");
        lectionary::set_file(data / "lectionary.json");
        SQLite::Database db(harnoly::database::db_path(), SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO sermon_texts (date_key, title, text) VALUES (?, ?, ?)");
        int turn = 0;
        for (int year = kFirstSermonYear; year <= kLastSermonYear; ++year) {
            const auto dates = harnoly::easter::get_year_dates(year);
            for (Date d = date::make(year, 1, 1); date::year_of(d) == year; d = date::add_days(d, 1)) {
                const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, dates);
                if (!day.reads_its_own())
                    continue;
                insert.reset();
                insert.bind(1, date::date_key(d));
                insert.bind(2, "주일 설교 " + std::to_string(++turn));
                insert.bind(3, sermon_text(day, turn));
                insert.exec();
            }
        }
        harnoly::database::sermon_passages::reindex_all(db);
        transaction.commit();
        count = turn;
    }
    TemporaryRecords records;  // built first: it fixes the file
    int count = 0;
};

inline Sermons& sermons() {
    static Sermons built;
    return built;
}

}  // namespace harnoly::bench
