// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Calendar files from elsewhere (a phone, another calendar, another church)
// read into events: parsed whole first, so that a file with an error
// writes nothing, then written through the records store in one batch.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"

#include <cstddef>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::ics {

// How much an imported file may hold.
inline constexpr std::size_t kMaxImportBytes = 64u << 20;
inline constexpr std::size_t kMaxImportComponents = 200'000;
inline constexpr std::size_t kMaxNesting = 8;
// The longest summary, place or description kept, in code points.
inline constexpr std::size_t kMaxImportText = 100'000;

// A file that is no calendar this program can read; the message names the
// line ("line 12: ...") and nothing has been written.
struct ImportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One VEVENT as the records store takes it.
struct ImportedEvent {
    std::size_t line = 0;  // where its BEGIN:VEVENT stands
    std::string label;     // "line 12: VEVENT 'title'", as messages name it
    std::string uid;
    Date date{};
    database::EventFields fields;
    bool has_color = false;     // the file named a colour (else a stored one stays)
    std::vector<Date> skipped;  // EXDATE, in the records' zone
    // For a changed occurrence (RECURRENCE-ID): the series date it replaces.
    std::optional<Date> replaces;
};

// What a file holds, ready to write.
struct ParsedCalendar {
    std::vector<ImportedEvent> events;
    // Events that cannot be kept at all: "line 40: VEVENT 'x': why".
    std::vector<std::string> skipped;
    // What is left out of kept events or of the file: "VTODO" -> 2,
    // "ATTENDEE" -> 5, "VALARM (EMAIL)" -> 3.
    std::map<std::string, std::size_t> not_kept;
};

// Reads `text`, turning every time into the wall clock of `records_zone`
// (an Olson name; floating times are taken as its own). Throws ImportError
// for a file that is too large, not UTF-8, badly nested, or holds a line or
// value libical cannot read.
ParsedCalendar parse_calendar(std::string_view text, const std::string& records_zone);

struct ImportSummary {
    std::size_t added = 0, updated = 0, unchanged = 0;
    std::vector<std::string> skipped;  // with reasons, parse's and the store's
    std::map<std::string, std::size_t> not_kept;
};

// Writes `parsed` through the records store (set up beforehand) in one
// transaction: a UID already stored updates its event instead of adding one,
// so a second import changes nothing. With `dry_run` everything is checked
// and counted, then rolled back.
ImportSummary import_events(const ParsedCalendar& parsed, bool dry_run);

// As import_events, written inside the database::Batch the caller holds
// open (or, without one, each event in its own transaction); the caller
// commits.
ImportSummary import_into_batch(const ParsedCalendar& parsed);

// Reads the file at `path` (at most kMaxImportBytes) and imports it.
ImportSummary import_file(const std::filesystem::path& path, const std::string& records_zone, bool dry_run);

}  // namespace harnoly::ics
