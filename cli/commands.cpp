// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "cli/commands.hpp"

#include "cli/day_lines.hpp"
#include "cli/update_notice.hpp"

#include "cli/history_commands.hpp"
#include "cli/pdf_command.hpp"
#include "cli/sync_command.hpp"

#include "core/calendar/day_names.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/calendar/scripture.hpp"
#include "core/exchange/ics_export.hpp"
#include "core/exchange/ics_import.hpp"
#include "core/exchange/writings_export.hpp"
#include "core/korean/holidays.hpp"
#include "core/korean/korean_day_text.hpp"
#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "core/records/restore.hpp"
#include "core/records/search.hpp"
#include "core/records/snippet.hpp"
#include "core/system/file_write.hpp"
#include "core/system/system_time_zone.hpp"
#include "text/church_name.hpp"
#include "text/data_location.hpp"
#include "text/day_summary.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/today.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <system_error>

namespace harnoly::cli {
namespace {

// Both bounds are inclusive. The message shows the expected operands, as in "show takes FROM [TO],
// got 3 argument(s)". Parsers call this before indexing into operands, so a short list ends in a
// UsageError and not in a read past the end.
void expect_count(const std::vector<std::string>& operands, std::size_t min, std::size_t max,
                  std::string_view command, std::string_view what) {
    if (operands.size() < min || operands.size() > max) {
        throw UsageError(std::string(command) + " takes " + std::string(what) + ", got " +
                         std::to_string(operands.size()) + " argument(s)");
    }
}

}  // namespace

// Points the database layer at the file to use and returns its path, without checking that the
// file exists; existing_records adds that check. Commands that may start without a records file
// call this directly.
const std::filesystem::path& locate_records(const std::optional<std::filesystem::path>& db_file) {
    if (db_file) {
        database::use_file(*db_file);
    } else {
        // The names go in before the directory is asked for, since Qt builds per-application data
        // paths from them.
        ui::set_application_names();
        database::setup(ui::writable_data_dir());
    }
    return database::db_path();
}

// Accepts a plain decimal number and nothing around it: from_chars skips no leading blanks and
// takes no plus sign.
int parse_year(const std::string& text) {
    int year = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), year);
    // Testing the end pointer rejects trailing text: "2024x" parses as 2024 but stops at the x.
    // Empty text and numbers too large for an int show up in ec.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        throw UsageError("'" + text + "' is not a year");
    }
    // "0" and "-5" are well-formed numbers and get this far, so they are told about the range and
    // not that they are no year.
    if (!date::year_supported(year)) {
        throw UsageError("year " + text + " is outside the supported range 1 to 9999");
    }
    return year;
}

namespace {

// Why text of the form YYYY-MM-DD names no date, or nothing when it does.
std::optional<std::string> why_no_such_date(const std::string& text) {
    const auto fields = date::parse_date_fields(text);
    if (!fields)
        return std::nullopt;
    // The month is tested first because both last_day_of_month and the index into kMonths below
    // rely on it being 1 to 12.
    if (fields->month < 1 || fields->month > 12)
        return "there is no month " + std::to_string(fields->month);
    if (fields->day < 1)
        return "there is no day 0";
    // The year matters here: for 2023-02-30 the last day is 28, which gives "February 2023 has 28
    // days", while in 2024 the same text would report 29.
    const int last = date::day_of(date::last_day_of_month(fields->year, fields->month));
    if (fields->day <= last)
        return std::nullopt;
    static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    return std::string(kMonths[fields->month - 1]) + " " + text.substr(0, 4) + " has " +
           std::to_string(last) + " days";
}

}  // namespace

// Turns an operand into a date or throws a UsageError with the most specific reason at hand.
// "2024-13-01" has the right shape and is told there is no month 13; text of another shape gets
// the general message about the form.
Date parse_date(const std::string& text) {
    const auto d = date::parse_date_key(text);
    if (!d) {
        if (const auto why = why_no_such_date(text))
            throw UsageError(text + ": " + *why);
        throw UsageError("'" + text + "' is not a date of the form YYYY-MM-DD");
    }
    if (!date::year_supported(date::year_of(*d))) {
        throw UsageError("date " + text + " is outside the supported years 1 to 9999");
    }
    return *d;
}

// Keeps free text inside one field of a tab-separated line. Each tab or line break becomes one
// space, so the length stays the same and "\r\n" turns into two spaces.
std::string one_line(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

namespace {

// Shared by the commands that take a span of days. With to_optional a lone FROM means that single
// day; otherwise both operands are needed. FROM and TO may be equal.
Request parse_range(const std::vector<std::string>& operands, std::string_view command, bool to_optional) {
    expect_count(operands, to_optional ? 1 : 2, 2, command, to_optional ? "FROM [TO]" : "FROM TO");
    Request request;
    request.from = parse_date(operands[0]);
    request.to = operands.size() > 1 ? parse_date(operands[1]) : request.from;
    // Without a TO operand both ends are the same day, so this branch is reached only when
    // operands[1] exists and can be quoted.
    if (request.to < request.from) {
        throw UsageError(std::string(command) + ": TO " + operands[1] + " lies before FROM " + operands[0]);
    }
    return request;
}

Request parse_one_year(const std::vector<std::string>& operands, std::string_view command) {
    expect_count(operands, 1, 1, command, "YEAR");
    Request request;
    request.year = parse_year(operands[0]);
    return request;
}

// The flags go unused, but the parameter stays so that the function fits the parse member of the
// kCommands table, as with the other parsers that leave it unnamed.
Request parse_keydates(const std::vector<std::string>& operands, const Flags&) {
    return parse_one_year(operands, "keydates");
}

void run_keydates(const Request& request, std::ostream& out) {
    for (const auto& [key, d] : easter::key_date_list(easter::get_year_dates(request.year))) {
        out << key << '\t' << date::date_key(d) << '\n';
    }
}

Request parse_holidays(const std::vector<std::string>& operands, const Flags&) {
    return parse_one_year(operands, "holidays");
}

void run_holidays(const Request& request, std::ostream& out) {
    for (const holidays::Holiday& h : holidays::of_year(request.year)->all()) {
        // Four tab-separated fields, with the substitute flag spelled out as a word because a bool
        // would print as 1 or 0.
        out << date::date_key(h.date) << '\t' << h.name_ko << '\t' << h.name_en << '\t'
            << (h.substitute ? "true" : "false") << '\n';
    }
}

Request parse_lunar(const std::vector<std::string>& operands, const Flags&) {
    return parse_range(operands, "lunar", false);
}

// A date without a lunar date keeps its line, with the lunar fields empty.
void run_lunar(const Request& request, std::ostream& out) {
    // Both ends of the range are included, so FROM equal to TO prints one line.
    for (Date d = request.from; d <= request.to; d = date::add_days(d, 1)) {
        out << date::date_key(d);
        if (const auto l = lunar::from_solar(d)) {
            out << '\t' << l->year << '\t' << l->month << '\t' << l->day << '\t'
                << (l->leap ? "true" : "false") << '\n';
        } else {
            // Four tabs stand for the empty year, month, day and leap fields, so the line has the
            // same five columns as one with a lunar date.
            out << "\t\t\t\t\n";
        }
    }
}

Request parse_days(const std::vector<std::string>& operands, const Flags&) {
    return parse_range(operands, "days", false);
}

void run_days(const Request& request, std::ostream& out) { write_days_lines(request.from, request.to, out); }

// Lets the run functions below stream Qt strings straight to a standard stream; toStdString yields
// UTF-8.
std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

// A holiday named as the day is ("Christmas Day") is not said twice.
void print_korean_day(Date d, bool english, const QString& day_name, std::ostream& out) {
    // The lunar line comes before the holiday names, and whichever text is empty leaves no blank
    // line behind.
    for (const std::string& line : {korean_day::lunar_text_of(d, english),
                                    korean_day::holiday_names_of(d, english, day_name.toStdString())}) {
        if (!line.empty())
            out << line << '\n';
    }
}

// Sets both ends of the range to the one day; run_day reads only from.
Request parse_day(const std::vector<std::string>& operands, const Flags& flags) {
    expect_count(operands, 1, 1, "day", "DATE");
    Request request;
    request.from = request.to = parse_date(operands[0]);
    request.lang = flags.lang;
    return request;
}

// The lines of the day panel, top to bottom.
void run_day(const Request& request, std::ostream& out) {
    // Comes before any text is made: summarize_day and lang::t are given no language, so the
    // setting has to be in place already.
    use_language(request.lang);
    const bool use_rcl = denom::current().use_rcl;
    const ui::DaySummary day = ui::summarize_day(request.from, use_rcl);
    out << day.heading << '\n'
        << lang::t(QStringLiteral("season_prefix")) << day.season << '\n'
        << "● " << day.color_name << '\n';
    if (!day.special.isEmpty())
        out << "✦ " << day.special << '\n';
    for (const QString& observance : day.observances)
        out << "✦ " << observance << '\n';
    print_korean_day(request.from, request.lang == "en", day.special, out);
    // What follows belongs to the lectionary, so a denomination that does not use it ends the
    // panel here. The same flag was already handed to summarize_day.
    if (!use_rcl)
        return;
    out << lang::t(QStringLiteral("lect_year"), {{QStringLiteral("y"), day.year_letter}}) << '\n';
    if (!day.title_repeats_name)
        out << day.lect_title << '\n';
    // The texts are held as pointers into day, which outlives the array, so they are not copied.
    // The label of the first reading is taken from the summary because it can differ from day to
    // day, while the other three are fixed.
    const std::pair<QString, const QString*> readings[] = {{day.first_reading_key, &day.ot},
                                                           {QStringLiteral("psalm"), &day.psalm},
                                                           {QStringLiteral("epistle"), &day.epistle},
                                                           {QStringLiteral("gospel"), &day.gospel}};
    for (const auto& [key, text] : readings)
        out << lang::t(key) << '\t' << *text << '\n';
}

Request parse_show(const std::vector<std::string>& operands, const Flags& flags) {
    Request request = parse_range(operands, "show", true);
    request.lang = flags.lang;
    return request;
}

void run_show(const Request& request, std::ostream& out) {
    use_language(request.lang);
    write_show_lines(request.from, request.to, denom::current().use_rcl, out);
}

// Settles the reference text and the span of years. Each missing bound is filled in on its own, so
// --from can be given without --to and the other way round.
Request parse_scripture(const std::vector<std::string>& operands, const Flags& flags) {
    if (operands.empty())
        throw UsageError("scripture takes REF, got 0 argument(s)");
    Request request;
    // "John 3:16" may come as one argument or as two.
    for (const std::string& word : operands)
        request.text += (request.text.empty() ? "" : " ") + word;
    const int this_year = date::year_of(ui::today());
    // The default window is three years either side of today, held within the supported years: in
    // 2026 it runs from 2023 to 2029, and in 9998 it would stop at 9999.
    request.from_year = flags.from_year.value_or(std::max(date::kMinYear, this_year - 3));
    request.to_year = flags.to_year.value_or(std::min(date::kMaxYear, this_year + 3));
    if (request.to_year < request.from_year) {
        throw UsageError("scripture: --to " + std::to_string(request.to_year) + " lies before --from " +
                         std::to_string(request.from_year));
    }
    try {
        // The result is dropped on purpose: parsing here turns a malformed reference into a usage
        // error before the command runs. run_scripture parses the same text again, since Request
        // carries the text and not the parsed reference.
        scripture::parse_reference(request.text);
    } catch (const std::invalid_argument& e) {
        throw UsageError(e.what());
    }
    request.lang = flags.lang;
    return request;
}

// One line per reading that holds the reference: date, the day's name, field, reading.
void run_scripture(const Request& request, std::ostream& out) {
    use_language(request.lang);
    const scripture::Reference ref = scripture::parse_reference(request.text);
    scripture::require_in_canon(ref);
    for (const scripture::Hit& hit : scripture::find_readings(ref, request.from_year, request.to_year)) {
        // The day's one name, as the panel gives it, rather than the name of its readings.
        out << date::date_key(hit.date) << '\t' << lang::day_name(liturgical::get_liturgical_day(hit.date))
            << '\t' << lang::t(QString::fromStdString(hit.field)) << '\t'
            << lang::tr_reading(QString::fromStdString(hit.reading)) << '\n';
    }
}

// The two content flags combine: --events alone exports only events, --church-year alone only the
// church year, and both together export both.
Request parse_ics(const std::vector<std::string>& operands, const Flags& flags) {
    Request request = parse_range(operands, "ics", false);
    request.lang = flags.lang;
    request.output = flags.output;
    // Neither flag: the Sundays and feasts, as before there were events to export.
    request.church_year = flags.church_year || !flags.events;
    request.events = flags.events;
    // run_ics opens the records only for events, so without --events a file named by --db would go
    // unread. Refusing it tells the user so.
    if (flags.db_file && !flags.events)
        throw UsageError("ics: --db applies with --events only");
    return request;
}

// Written as it is made, so memory does not grow with the range.
void run_ics(const Request& request, std::ostream& out) {
    const names::Lang language = request.lang == "en" ? names::Lang::en : names::Lang::ko;
    // A church-year export needs no records file. When events are wanted, the records are opened
    // before the output is, so a records file that cannot be found stops the command before
    // anything is written.
    if (request.events)
        open_records(request.db_file, "ics");
    // Declared outside the lambda because the lambda may be run by write_streamed; this way its
    // report can be read after either branch below.
    ics::ExportReport report;
    const auto write = [&](std::ostream& stream) {
        report = ics::write_calendar(stream, request.from, request.to, language,
                                     ics::Contents{.church_year = request.church_year,
                                                   .readings = denom::current().use_rcl,
                                                   .events = request.events,
                                                   .time_zone = {},
                                                   .calendar_name = lang::church_name().toStdString()});
    };
    if (request.output)
        file_write::write_streamed(*request.output, write);
    else
        write(out);
    // These messages go to the warnings stream, apart from the calendar, which may itself be on
    // standard output. A null warnings pointer drops them.
    for (const std::string& line : report.dropped_nul) {
        if (request.warnings)
            *request.warnings << "harnoly-cli: ics: " << line << '\n';
    }
}

Request parse_events(const std::vector<std::string>& operands, const Flags&) {
    return parse_range(operands, "events", false);
}

// The file --db names, or the program's own, which need not exist yet.
// The records file, which must exist: reading it should not leave an empty
// records file behind.
const std::filesystem::path& existing_records(const std::optional<std::filesystem::path>& db_file,
                                              std::string_view command) {
    const std::filesystem::path& path = locate_records(db_file);
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined is reported like
    // one that is not there. A directory of that name is refused too.
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw std::runtime_error(std::string(command) + ": no records file at " + path.string());
    }
    return path;
}

}  // namespace

namespace {

// Where opening the records speaks: the command's standard error.
std::ostream* g_notices = &std::cerr;

}  // namespace

// Returns false only when the records are optional, no --db was given and the program's own file
// is not there; nothing is opened then. A file named by --db must exist even when the records are
// optional, because the user asked for it.
bool open_records(const std::optional<std::filesystem::path>& db_file, std::string_view command,
                  bool required) {
    if (!required && !db_file) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(locate_records(db_file), ec))
            return false;
    }
    const std::filesystem::path& records = existing_records(db_file, command);
    // The arguments are worked out from the inside: the progress line is set up for this file,
    // init_db opens the database with it, and report_opened then gets the outcome. Both write to
    // g_notices.
    report_opened(*g_notices, database::init_db(progress_line(*g_notices, records)));
    return true;
}

// Keeps only the address, so the stream must outlive every later open_records call. Until this is
// called, notices go to std::cerr.
void set_notice_stream(std::ostream& err) { g_notices = &err; }

// The language is program-wide state that is switched by toggling, so the comparison matters: a
// second call with the same language must not flip it back.
void use_language(const std::string& lang) {
    if (lang::current() != QString::fromStdString(lang))
        lang::toggle();
}

namespace {

// Prints seven fields for each event. Title, place and color go through one_line so that a tab or
// line break in them cannot shift the columns, and an event with series_id 0 leaves the last field
// empty.
void run_events(const Request& request, std::ostream& out) {
    open_records(request.db_file, "events");
    database::for_each_event_between(request.from, request.to, [&out](const database::EventRecord& event) {
        out << event.date_key << '\t' << event.start_time << '\t' << event.end_time << '\t'
            << one_line(event.title) << '\t' << one_line(event.place) << '\t' << one_line(event.color) << '\t'
            << (event.series_id != 0 ? std::to_string(event.series_id) : std::string()) << '\n';
        return static_cast<bool>(out);  // nothing more would be seen
    });
}

// Takes exactly one operand, unlike scripture, which joins its words. A phrase must therefore be
// quoted: two bare words fail with "got 2 argument(s)".
Request parse_search(const std::vector<std::string>& operands, const Flags&) {
    expect_count(operands, 1, 1, "search", "TEXT");
    Request request;
    request.text = operands[0];
    return request;
}

// One line per hit: date, kind, the snippet with the match between « and ».
void run_search(const Request& request, std::ostream& out) {
    open_records(request.db_file, "search");
    // One row past the limit tells whether there are more.
    std::vector<search::Hit> hits = search::find(request.text, search::kDefaultLimit + 1);
    // Has to be worked out before the resize, which removes the extra row it depends on. Exactly
    // kDefaultLimit hits is a complete result and brings no warning.
    const bool cut = hits.size() > search::kDefaultLimit;
    if (cut)
        hits.resize(search::kDefaultLimit);
    for (const search::Hit& hit : hits) {
        const std::string marked = snippet::marked(hit.snippet, hit.match_start, hit.match_length, "«", "»");
        out << hit.date_key << '\t' << search::kind_key(hit.kind) << '\t' << marked << '\n';
    }
    if (cut && request.warnings != nullptr) {
        *request.warnings << "harnoly-cli: search: more than " << search::kDefaultLimit
                          << " found; only the first " << search::kDefaultLimit << " are shown\n";
    }
}

// The name lands in request.output whichever way the data flows: backup writes to that file, while
// restore and import read from it.
Request parse_file_operand(const std::vector<std::string>& operands, std::string_view command) {
    expect_count(operands, 1, 1, command, "FILE");
    if (operands[0].empty())
        throw UsageError(std::string(command) + ": empty file name");
    Request request;
    request.output = operands[0];
    return request;
}

Request parse_backup(const std::vector<std::string>& operands, const Flags& flags) {
    Request request = parse_file_operand(operands, "backup");
    request.force = flags.force;
    return request;
}

// Works on the file path and does not go through open_records. The records must exist, as there
// would be nothing to copy.
void run_backup(const Request& request, std::ostream& out) {
    const std::filesystem::path& records = existing_records(request.db_file, "backup");
    try {
        backup::copy_database(records, *request.output,
                              request.force ? file_write::Existing::replace : file_write::Existing::refuse);
    } catch (const backup::BackupExists& e) {
        // Only the refusal to overwrite is caught, to add the hint about the flag; other failures
        // pass through unchanged.
        throw std::runtime_error(std::string(e.what()) + " (--force replaces it)");
    }
    out << "backed up " << records.string() << " to " << *request.output << '\n';
}

Request parse_restore(const std::vector<std::string>& operands, const Flags&) {
    return parse_file_operand(operands, "restore");
}

void run_restore(const Request& request, std::ostream& out) {
    // Uses locate_records and not existing_records, so having no records file yet is no reason to
    // refuse a restore. Here request.output is the backup being read.
    const std::filesystem::path& records = locate_records(request.db_file);
    const restore::RestoreResult result = restore::restore(*request.output, records);
    out << "restored " << records.string() << " from " << *request.output << '\n';
    // An empty path means there is no safety copy to tell the user about.
    if (!result.safety_copy.empty())
        out << "the previous file is kept as " << result.safety_copy.string() << '\n';
}

// Checks the count of three itself, then hands the first two operands to parse_range, so dates get
// the same checks and messages as in the other range commands.
Request parse_export_notes(const std::vector<std::string>& operands, const Flags& flags) {
    expect_count(operands, 3, 3, "export-notes", "FROM TO DIR");
    Request request = parse_range({operands[0], operands[1]}, "export-notes", false);
    if (operands[2].empty())
        throw UsageError("export-notes: empty directory name");
    request.output = operands[2];
    request.lang = flags.lang;
    return request;
}

// One line per file written; the keys left out on standard error.
void run_export_notes(const Request& request, std::ostream& out) {
    open_records(request.db_file, "export-notes");
    const names::Lang language = request.lang == "en" ? names::Lang::en : names::Lang::ko;
    const writings_export::Exported exported = writings_export::export_months(
        request.from, request.to, *request.output, language, denom::current().use_rcl);
    for (const std::filesystem::path& file : exported.files)
        out << file.string() << '\n';
    // Standard output carries file names only, so the texts left out are reported on the warnings
    // stream or, when there is none, not at all.
    if (exported.skipped == 0 || request.warnings == nullptr)
        return;
    *request.warnings << "harnoly-cli: export-notes: " << exported.skipped
                      << " stored text(s) under a key that is no date were not exported:";
    for (const std::string& key : exported.skipped_keys)
        *request.warnings << " '" << key << "'";
    // The list of keys can be shorter than the count: with 12 skipped and 10 keys listed, the
    // ellipsis shows that the list is incomplete.
    if (exported.skipped > exported.skipped_keys.size())
        *request.warnings << " …";
    *request.warnings << '\n';
}

Request parse_import(const std::vector<std::string>& operands, const Flags& flags) {
    Request request = parse_file_operand(operands, "import");
    request.dry_run = flags.dry_run;
    return request;
}

void run_import(const Request& request, std::ostream& out) {
    // Importing into a file that is not there yet makes it.
    locate_records(request.db_file);
    // Must follow locate_records, which chooses the file that init_db opens. existing_records is
    // passed by because it would refuse a file that is not there yet.
    database::init_db();
    const ics::ImportSummary summary =
        ics::import_file(*request.output, time_zone::system_zone_name(), request.dry_run);
    // The totals come first, then one labelled, tab-separated line for each skipped entry and for
    // each kind of content not kept, the latter with its count.
    out << "added " << summary.added << ", updated " << summary.updated << ", unchanged " << summary.unchanged
        << ", skipped " << summary.skipped.size()
        << (request.dry_run ? " (dry run: nothing was written)" : "") << '\n';
    for (const std::string& why : summary.skipped)
        out << "skipped\t" << why << '\n';
    for (const auto& [what, count] : summary.not_kept)
        out << "not kept\t" << what << '\t' << count << '\n';
}

// Ties each command name to its parser, its runner and the flags it accepts. The positional
// entries follow the member order of Command, so a bool put one place off switches on a different
// flag; members left out at the end keep their defaults. A new command also needs the array size
// raised, as one entry too many does not compile.
const std::array<Command, 18> kCommands{{
    {"keydates", false, parse_keydates, run_keydates},
    {"holidays", false, parse_holidays, run_holidays},
    {"lunar", false, parse_lunar, run_lunar},
    {"days", false, parse_days, run_days},
    {"day", true, parse_day, run_day},
    {"show", true, parse_show, run_show},
    {"scripture", true, parse_scripture, run_scripture, true},
    {"ics", true, parse_ics, run_ics, false, true, true},
    {"events", false, parse_events, run_events, false, false, true},
    {"search", false, parse_search, run_search, false, false, true},
    {"backup", false, parse_backup, run_backup, false, false, true, false, true},
    {"restore", false, parse_restore, run_restore, false, false, true},
    {"export-notes", true, parse_export_notes, run_export_notes, false, false, true},
    {"import", false, parse_import, run_import, false, false, true, false, false, true},
    {"pdf", true, parse_pdf, run_pdf, false, false, true, true, false, false, true},
    {"history", true, parse_history, run_history, false, false, true},
    {"coverage", true, parse_coverage, run_coverage, false, false, true},
    {.name = "sync",
     .takes_lang = false,
     .parse = parse_sync,
     .run = run_sync,
     .takes_db = true,
     .takes_account = true},
}};

}  // namespace

// The match is exact and case-sensitive, so "Day" is unknown. The reference points into the
// constant table and stays valid while the program runs.
const Command& find_command(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name)
            return command;
    }
    throw UsageError("unknown command '" + std::string(name) + "' (try --help)");
}

}  // namespace harnoly::cli
