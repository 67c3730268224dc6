// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/writings_export.hpp"

#include "core/calendar/lectionary.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/calendar/reading_text.hpp"
#include "core/exchange/markdown_text.hpp"
#include "core/records/control_escape.hpp"
#include "core/records/db_access.hpp"
#include "core/system/file_write.hpp"
#include "core/system/output_file.hpp"

#include <map>
#include <system_error>

namespace harnoly::writings_export {
namespace {

namespace fs = std::filesystem;
using names::Lang;

// Exports the sermons and notes of a date range as Markdown, one file per month. load_writings
// merges both tables into one map sorted by date key, and export_months walks it twice: once to
// check the target files, once to write. In the second pass append_day adds each day to the text
// of its month, which is written out when the month changes. Stored text and names pass through
// the markdown helpers, so they cannot be taken for headings of the file.
struct DayWriting {
    std::string sermon_title;
    std::string sermon_text;
    std::string note;
};

// The written days of the range by date key; white space alone is nothing written.
std::map<std::string, DayWriting> load_writings(Date from, Date to) {
    const std::string first = date::date_key(from);
    const std::string last = date::date_key(to);
    return database::access::run("export_notes", first + ".." + last, [&](SQLite::Database& db) {
        std::map<std::string, DayWriting> days;
        // BETWEEN includes both ends and compares text, which matches date order for zero-padded
        // keys. The trim (space, tab, LF, CR) only decides whether a row counts; the content is
        // read untrimmed.
        SQLite::Statement notes(db,
                                "SELECT date_key, content FROM notes WHERE date_key BETWEEN ?1 AND ?2"
                                " AND trim(content, ' ' || char(9, 10, 13)) <> ''");
        notes.bind(1, first);
        notes.bind(2, last);
        while (notes.executeStep())
            days[notes.getColumn(0).getString()].note = notes.getColumn(1).getString();
        // Title and text are joined for the test, so a sermon with only a title still counts.
        SQLite::Statement sermons(
            db,
            "SELECT date_key, title, text FROM sermon_texts WHERE date_key BETWEEN ?1 AND ?2"
            " AND trim(title || text, ' ' || char(9, 10, 13)) <> ''");
        sermons.bind(1, first);
        sermons.bind(2, last);
        while (sermons.executeStep()) {
            // Finds the entry the notes query made for this day, or makes a new one, so a day with
            // both ends up as one entry.
            DayWriting& day = days[sermons.getColumn(0).getString()];
            day.sermon_title = sermons.getColumn(1).getString();
            day.sermon_text = sermons.getColumn(2).getString();
        }
        return days;
    });
}

std::string_view label(std::string_view key, Lang lang) {
    const bool en = lang == Lang::en;
    if (key == "sermon")
        return en ? "Sermon" : "설교";
    // Any key other than "sermon" gets the note's label.
    return en ? "Note" : "메모";
}

std::string_view weekday(Date d, Lang lang) {
    static constexpr std::string_view kKo[] = {"월", "화", "수", "목", "금", "토", "일"};
    static constexpr std::string_view kEn[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // Both tables start on Monday, so the index must run from 0 for Monday to 6 for Sunday.
    return (lang == Lang::en ? kEn : kKo)[date::weekday_index(d)];
}

// Stored text, ended by a line break so the next heading starts a line.
void append_text(std::string& out, const std::string& text) {
    out += markdown::block(text);
    // A lone CR counts as a line break here, as it does in markdown::block. Empty text adds
    // nothing.
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        out += '\n';
}

// Adds one day: its heading, a list with season, observances and readings, then the sermon and the
// note if there are any. Each heading brings its own leading line break, which makes a blank line
// because the text before it already ends with one.
void append_day(std::string& out, Date d, const DayWriting& writing, Lang lang, bool with_readings) {
    const liturgical::LiturgicalDay day =
        liturgical::get_liturgical_day(d, easter::get_year_dates(date::year_of(d)));
    out += "\n## " + date::date_key(d) + " (" + std::string(weekday(d, lang)) + ")";
    // Names come from the data files: one line each, as the headings' own text.
    if (const std::string name = names::day_name(day, lang); !name.empty())
        out += " · " + markdown::heading_part(name);
    out += "\n\n- " + std::string(names::label_text("season", lang)) + ": " +
           markdown::heading_part(names::season_text(day, lang)) + "\n";
    for (const std::string& observance : names::observance_texts(day, lang))
        out += "- ✦ " + markdown::heading_part(observance) + "\n";
    // Null both when readings are not wanted and when there is no set for this day; either way the
    // list ends with the observances.
    const lectionary::ReadingSet* set =
        with_readings ? lectionary::get_readings(day.lectionary_key(), day.lectionary_year()) : nullptr;
    if (set) {
        for (const auto& [field, member] : lectionary::kReadingFields) {
            // kReadingFields pairs each field name with a member pointer, so one loop serves all
            // readings, and those the day lacks are passed over.
            const std::optional<std::string>& reading = set->*member;
            if (!reading)
                continue;
            out += "- " + std::string(names::reading_label(field, *reading, lang)) + ": " +
                   markdown::heading_part(names::reading_text(*reading, lang)) + "\n";
        }
    }
    if (!writing.sermon_title.empty() || !writing.sermon_text.empty()) {
        out += "\n### " + std::string(label("sermon", lang));
        if (!writing.sermon_title.empty())
            out += ": " + markdown::heading_part(writing.sermon_title);
        out += "\n\n";
        append_text(out, writing.sermon_text);
    }
    if (!writing.note.empty()) {
        out += "\n### " + std::string(label("note", lang)) + "\n\n";
        append_text(out, writing.note);
    }
}

// DIR/YYYY-MM.md for a date key or a month key.
fs::path month_file(const fs::path& dir, std::string_view key) {
    // The first seven characters are the month: "2026-03-15" and "2026-03" both give "2026-03.md".
    return dir / (std::string(key.substr(0, 7)) + ".md");
}

}  // namespace

Exported export_months(Date from, Date to, const fs::path& dir, Lang lang, bool with_readings) {
    const std::map<std::string, DayWriting> days = load_writings(from, to);
    std::error_code ec;
    // With nothing written in the range no directory is made, and `ec` stays clear.
    if (!days.empty())
        fs::create_directories(dir, ec);
    if (ec)
        throw std::runtime_error(dir.string() + ": cannot create the directory: " + ec.message());
    // Every month's file is checked before the first is written, so a refused
    // one (a FIFO, a directory) stops the export before any file is written.
    for (const auto& entry : days) {
        // Called for its refusal alone; the result is not used. Keys that do not parse are passed
        // over, as in the writing loop below.
        if (date::parse_date_key(entry.first))
            file_write::resolve_target(month_file(dir, entry.first), file_write::Existing::replace);
    }

    // Date keys sort by month, so each month's days come together.
    Exported exported;
    std::vector<fs::path>& written = exported.files;
    std::string month;
    std::string text;
    // Writes the month gathered so far. Before the first day `month` is empty and there is nothing
    // to write.
    const auto flush = [&] {
        if (month.empty())
            return;
        const fs::path file = month_file(dir, month);
        file_write::write_file_atomically(file, text);
        written.push_back(file);
    };
    for (const auto& [key, writing] : days) {
        const std::optional<Date> d = date::parse_date_key(key);
        if (!d) {
            // The count goes on past kMaxListedSkips while the list stops there. The key did not
            // parse as a date, so it may hold control characters, which are escaped.
            if (++exported.skipped <= kMaxListedSkips)
                exported.skipped_keys.push_back(escape_controls(key));
            continue;
        }
        // On going from "2026-03-31" to "2026-04-02", flush writes 2026-03.md, and `text` is then
        // replaced, so no March day runs into April's file.
        if (key.substr(0, 7) != month) {
            flush();
            month = key.substr(0, 7);
            text = "# " + month + "\n";
        }
        append_day(text, *d, writing, lang, with_readings);
    }
    // No later key follows the last month to trigger its write. If every key was skipped, this
    // does nothing.
    flush();
    return exported;
}

}  // namespace harnoly::writings_export
