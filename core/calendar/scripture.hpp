// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Bible references: what a person types ("요 3:16", "John 3", "Ps 23"), the
// readings as the lectionary writes them, and the Sundays and feasts whose
// readings hold a reference.
#pragma once

#include "core/calendar/date.hpp"
#include "core/calendar/liturgical.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::scripture {

// A chapter, or one verse of it.
struct Reference {
    int book = 0;  // index into bible::kBooks
    int chapter = 0;
    std::optional<int> verse;

    bool operator==(const Reference&) const = default;
};

// Chapter and verse to chapter and verse, inclusive; a whole chapter runs
// from verse 1 to kWholeChapter.
struct Passage {
    int book = 0;
    int from_chapter = 0, from_verse = 0, to_chapter = 0, to_verse = 0;

    bool operator==(const Passage&) const = default;
};

inline constexpr int kWholeChapter = 1000;

// A book by its Korean or English name or short form (English in any case),
// then CHAPTER or CHAPTER:VERSE. Throws std::invalid_argument naming what was
// not understood.
Reference parse_reference(std::string_view text);

// Throws std::out_of_range when `ref` names a chapter its book does not have
// ("요 99:1: John has 21 chapters") or a verse no chapter has.
void require_in_canon(const Reference& ref);

// "시편 45:10-17; 아가 2:8-13", "요한복음 1:(1-9), 10-18": the passages of a
// reading with Korean book names, or English ones as the English window
// shows it ("John 9:1-41"); optional verses count as read. Throws
// std::invalid_argument naming the part it cannot read.
std::vector<Passage> parse_reading(std::string_view text);

bool contains(const std::vector<Passage>& passages, const Reference& ref);

struct Hit {
    Date date;
    liturgical::DayName name;  // the day's own name, or the Sunday's readings
    std::string field;         // "ot", "psalm", "epistle" or "gospel"
    std::string reading;       // as the lectionary writes it
};

// The Sundays and feasts with readings of their own, from 1 January of
// `from_year` to 31 December of `to_year`, whose readings hold `ref`.
std::vector<Hit> find_readings(const Reference& ref, int from_year, int to_year);

// Whether a passage of `a` and one of `b` share a verse.
bool overlaps(const std::vector<Passage>& a, const std::vector<Passage>& b);

// As find_readings, for the readings that share a verse with `passages`
// (another reading, as parse_reading gives it).
std::vector<Hit> find_passages(const std::vector<Passage>& passages, int from_year, int to_year);

}  // namespace harnoly::scripture
