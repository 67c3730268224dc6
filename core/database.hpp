// The records store: pastoral notes, sermon texts and church events, kept in
// one SQLite file. Every operation opens its own connection and holds nothing
// in memory afterwards; failures are thrown as std::runtime_error naming the
// operation, the date key and the database file.
#pragma once

#include "core/date.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::database {

inline constexpr std::string_view kDefaultEventColor = "#1565C0";

// One stored church event. get_events and get_events_for_month both fill
// date_key.
struct EventRecord {
    std::string date_key;
    std::int64_t id = 0;
    std::string title;
    std::string color;

    friend bool operator==(const EventRecord&, const EventRecord&) = default;
};

// Fixes the database file as `writable_dir`/church_calendar.db and creates
// `writable_dir` when it is missing (its parent must exist). Calling it again
// replaces the path; on failure the previous path stays.
void setup(const std::filesystem::path& writable_dir);

// The database file fixed by setup; throws std::logic_error before setup.
const std::filesystem::path& db_path();

// Creates the tables and the index where they are missing.
void init_db();

void save_note(Date d, std::string_view content);
// Empty text when the date has no note.
std::string load_note(Date d);

void save_sermon_text(Date d, std::string_view text);
// Empty text when the date has no sermon text.
std::string load_sermon_text(Date d);

void add_event(Date d, std::string_view title, std::string_view color = kDefaultEventColor);
// The date's events in the order they were added.
std::vector<EventRecord> get_events(Date d);
// Does nothing when no event has that id.
void delete_event(std::int64_t event_id);

// The month's events by date key, each day's list in the order added; only
// days that have events appear.
std::map<std::string, std::vector<EventRecord>> get_events_for_month(int year, int month);

// The date keys of the month whose note or sermon text holds more than white space.
std::set<std::string> get_written_days(int year, int month);

}  // namespace harnoly::database
