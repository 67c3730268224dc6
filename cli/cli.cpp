// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "cli/cli.hpp"

#include "cli/commands.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/system/version.hpp"

#include <cstddef>
#include <exception>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace harnoly::cli {
namespace {

// Turns a list of arguments into one command's run and an exit status. run_command has
// parse_options sort the arguments into an Options, whose first word picks the Command;
// check_options_apply refuses options that command does not take, and the command itself then
// builds a Request from its operands and flags. Only after that are the configuration and a chosen
// lectionary loaded, because the command computes with them. Failures travel as exceptions up to
// run_command, which turns them into one line on the error stream and a status. The outer run then
// flushes the output and can still change that status when the output was lost.
constexpr const char* kHelp = R"(Usage: harnoly-cli [--denom FILE] [--lectionary FILE] COMMAND [ARGS]

Prints the church year as the Harnoly calendar computes it.

Commands:
  keydates YEAR          One line per key date of YEAR, in table order:
                         the key, a tab, the date (YYYY-MM-DD).
  holidays YEAR          One line per public holiday of YEAR in date order, tab-separated:
                         date, Korean name, English name, substitute (true/false).
  lunar FROM TO          One line per date from FROM to TO inclusive, tab-separated:
                         date, lunar year, lunar month, lunar day, leap month
                         (true/false); the lunar fields are empty outside 1900-2100.
  days FROM TO           One line per date from FROM to TO inclusive, tab-separated:
                         date, season, season_kr, week, color_key, color_hex,
                         color_name, special_name (empty when none),
                         lectionary_key, lectionary_year, is_sunday (true/false).
  day DATE [--lang ko|en]
                         A short summary of DATE as the day panel shows it,
                         with its lunar date and public holidays.
  show FROM [TO] [--lang ko|en]
                         One tab-separated line per date as the day panel shows it:
                         date, season, colour name, the day's name (every Sunday
                         has one) and the special Sundays kept on that day, joined
                         by " · " (empty when none), year letter, lectionary key,
                         lectionary title and the readings ot, psalm, epistle,
                         gospel ("-" when missing; alternatives joined by 또는/or),
                         the lunar date and the public holidays (empty when none).
  scripture REF [--from YEAR] [--to YEAR] [--lang ko|en]
                         The Sundays and feasts whose readings hold REF, a book in
                         Korean or English (full or short: 요한복음, 요, John, Jn,
                         Ps) and CHAPTER or CHAPTER:VERSE ("요 3:16", "Ps 23"), from
                         three years before this year to three after unless given.
                         One tab-separated line per reading: date, the day's
                         name, the reading's kind, the reading.
  ics FROM TO [--church-year] [--events] [--db FILE] [--lang ko|en] [-o FILE]
                         An iCalendar file (RFC 5545) from FROM to TO: with
                         --church-year the Sundays and feasts as all-day events,
                         with their season, colour and readings; with --events
                         the congregation's events, times in this computer's
                         time zone, repeating events as rules; both when both
                         are given, the Sundays and feasts alone when neither
                         is. Importing it again updates the same events.
                         Written to FILE whole or not at all, or to standard
                         output.

  pdf month YYYY-MM -o FILE [--lang ko|en] [--db FILE]
                         The month as an A4 landscape sheet: the grid tinted by
                         the liturgical colours with the special names and the
                         events, and the colour legend.
  pdf year YYYY -o FILE [--lang ko|en] [--db FILE]
                         The church year YYYY as A4 portrait pages: one row per
                         Sunday and feast with its date, name, colour, readings
                         and sermon title. The church year YYYY begins at Advent
                         1 of YYYY-1 and ends the Saturday before Advent 1 of
                         YYYY (the RCL's custom: a year is named by the one it
                         ends in), so YYYY runs from 2 to 9999.
  pdf bulletin DATE -o FILE [--folded] [--lang ko|en] [--db FILE]
                         The bulletin of the Sunday on or after DATE: the
                         church's name, the Sunday's name, season and colour,
                         its readings, the sermon's title and passages, the
                         week's events (Sunday to Saturday) with times and
                         places, next Sunday's name and readings and the
                         announcements, on one A4 page; with --folded on one
                         A4 landscape sheet folded into two A5 pages (the right
                         half the front). Text that does not fit is set
                         smaller, then cut: the page and standard error say so.
                         The sheets are in the light colours, written to FILE
                         whole or not at all; events, sermons and announcements
                         come from the records file when there is one.

  events FROM TO [--db FILE]
                         One line per event from FROM to TO inclusive, repeating
                         events expanded, by date and time, tab-separated: date,
                         start, end (both HH:MM, empty all day), title, place,
                         colour, series id (empty for a single event). Tabs and
                         line breaks inside a field print as spaces.
  search TEXT [--db FILE]
                         The notes, sermons and events holding TEXT (ignoring
                         case), newest first, one tab-separated line each: date,
                         kind (note, sermon, event), the text around the match
                         on one line with the match between « and ».
  backup FILE [--force] [--db FILE]
                         Copy the records file to FILE, checked before it takes
                         that name: a failed copy leaves FILE as it was. A file
                         already at FILE is replaced only with --force.
  restore FILE [--db FILE]
                         Replace the records file with the backup FILE after
                         checking it is a sound Harnoly records file of a layout
                         this program knows; the current file is kept beside
                         itself as <file>.before-restore-<time>.
  import FILE [--db FILE] [--dry-run]
                         Read the iCalendar file FILE into the records: its
                         events, series with their skipped and changed dates,
                         times turned into this computer's time zone. An event
                         whose UID is already there is updated, so importing a
                         file twice changes nothing. What cannot be kept (to-dos,
                         attendees, alarms) is counted and listed. All or
                         nothing: a file with an error writes nothing and names
                         the line. Prints what was added, updated, left as it
                         was and skipped, with reasons; --dry-run only checks.
  export-notes FROM TO DIR [--lang ko|en] [--db FILE]
                         The notes and sermons from FROM to TO as Markdown, one
                         file DIR/YYYY-MM.md per month, each day under its name
                         in the church year and its readings.
  history DATE [--lang ko|en] [--db FILE]
                         The sermons preached before on the readings of DATE, a
                         Sunday or feast: first those of the days with its
                         lectionary key 3, 6, 9... years back, then those naming
                         a passage the day reads. One tab-separated line each:
                         date, reason (`same readings`, or `shared passage` and
                         the passage), the day's name, the sermon's title.
  coverage FROM-YEAR TO-YEAR [--lang ko|en] [--db FILE]
                         One line per book of the Bible in canon order: its name,
                         a tab, how many sermons of those years name a passage
                         of it (a passage written in the sermon's title or text).
  sync [--db FILE] [--url URL --user NAME [--allow-plain-http]]
                         Sync the records file's events with its shared calendar
                         on a CalDAV server (Radicale, Nextcloud and the like),
                         once: what changed there comes here, what changed here
                         goes there, and where both changed the same field the
                         server's version stays and this machine's is kept as a
                         conflict copy on its day. --url (the calendar
                         collection's address) and --user set the account for
                         that records file first (and make the file when there
                         is none). The password is HARNOLY_CALDAV_PASSWORD, or
                         the one kept in the desktop's keyring. Plain http://
                         is taken only to this machine unless
                         --allow-plain-http confirms it (the password would
                         travel readable). Prints a line with the counts sent,
                         removed there, received, removed here, conflicts and
                         still waiting, then one tab-separated line per
                         conflict copy kept (`conflict`, the event's UID and
                         the fields) and per server item that could not be
                         read (`skipped`). Notes and sermons never leave the
                         machine. When the server cannot be reached or
                         refuses, one line on standard error, exit status 1,
                         and the changes wait for the next sync.

Options:
  --db FILE              With `events`, `search`, `backup`, `restore`, `import`,
                         `export-notes`, `ics --events`, `pdf`, `history`,
                         `coverage` and `sync`: use FILE
                         instead of the records file the program uses. An
                         older file is brought up to date as the program
                         would, keeping a copy beside it.
  --denom FILE           Read the denomination configuration from FILE instead of
                         the program's denom.json.
  --lectionary FILE      Read the readings from FILE instead of the program's
                         lectionary.json; it is checked as the program checks
                         its own before the command runs.
  --lang ko|en           Language of `day`, `show`, `scripture`, `ics`, `pdf`,
                         `export-notes`, `history` and `coverage` (default ko).
  --from YEAR, --to YEAR The years `scripture` searches.
  --force                With `backup`: replace a file already at FILE.
  --dry-run              With `import`: check and count, write nothing.
  --folded               With `pdf bulletin`: two A5 pages on A4 landscape.
  --url URL, --user NAME With `sync`: the shared calendar's account to store.
  --allow-plain-http     With `sync --url`: confirm plain http:// to another
                         machine.
  --church-year          With `ics`: the Sundays and feasts (the default).
  --events               With `ics`: the congregation's events.
  -o FILE                With `ics`: write to FILE instead of standard output;
                         with `pdf`: the PDF file to write. A file already at
                         FILE is replaced.
  --                     Ends the options: what follows is taken as operands,
                         e.g. `search -- -text`.
  -h, --help             Show this help.
  --version              Show the version and licence.

Every file written is written whole beside its target and then renamed over
it: a symbolic link is written through to the file it names and stays a link,
and a directory, FIFO, device or anything else that is no regular file is
refused, never replaced.

Dates are YYYY-MM-DD; years run from 1 to 9999.
Exit status: 0 success, 1 data error (configuration, lectionary, holiday or records
file) or output that could not be written, 2 usage error.
)";

// What the arguments said, before it is known whether the command accepts it. The optional fields
// keep "not given" apart from a default value, and check_options_apply depends on that difference:
// it can only refuse an option it can tell was typed.
struct Options {
    std::optional<std::string> denom_file;
    std::optional<std::string> lectionary_file;
    // Stays empty without --lang. The default "ko" is filled in by run_command after
    // check_options_apply; set here, it would look as if --lang had been given to a command that
    // does not take it.
    std::optional<std::string> lang;
    std::optional<int> from_year, to_year;
    bool church_year = false;
    bool events = false;
    bool force = false;
    bool dry_run = false;
    bool folded = false;
    std::optional<std::string> output;
    // Given or not is passed to the command's parse through Flags, while the path itself is put
    // into the Request afterwards.
    std::optional<std::string> db_file;
    std::optional<std::string> url, user;
    bool allow_plain_http = false;
    bool help = false;
    bool version = false;
    // The arguments that are neither options nor their values, in the order given: first the
    // command's name, then its operands.
    std::vector<std::string> words;
};

// Returns the argument after the option at args[i] and moves the caller's i onto it, so that the
// loop in parse_options steps past the value instead of reading it as an argument of its own.
// Whatever comes next is taken, even a word that starts with a dash: in `--db --force` the file is
// named "--force" and no force flag is set.
std::string value_of(const std::vector<std::string>& args, std::size_t& i) {
    // With `search x --db`, i is 2 and the size 3, so 3 >= 3 holds and the option is reported as
    // lacking its value instead of reading past the end.
    if (i + 1 >= args.size())
        throw UsageError(args[i] + " needs a value");
    // The increment must come before the read: i still stands on the option here.
    return args[++i];
}

// The configuration and a chosen lectionary up front, checked as the program
// checks them at start-up; a refused lectionary fails every command alike.
void load_data_files(const Options& options) {
    // Runs for each command, with or without --denom. Without it the load gets an empty optional,
    // not an empty path. The conditional needs one type for both branches, hence the explicit
    // optional around the path.
    denom::load(options.denom_file ? std::optional<std::filesystem::path>(*options.denom_file)
                                   : std::nullopt);
    // Without --lectionary nothing is read or checked here. Trouble with the readings then shows
    // only when a command asks for them, and the UnreadableError handler in run_command reports it
    // under that command's name.
    if (!options.lectionary_file)
        return;
    // Has to come before get_all_years, which is meant to read the file chosen here.
    lectionary::set_file(*options.lectionary_file);
    try {
        // Called only for the exception it throws when the file cannot be used; the result is
        // dropped.
        lectionary::get_all_years();
    } catch (const lectionary::UnreadableError& e) {
        // Thrown again as a plain runtime_error so that it passes by the UnreadableError handler
        // in run_command. The message then starts with the option at fault and does not say that
        // the command needs the readings, which may not be true of it. The status is the same
        // either way.
        throw std::runtime_error(std::string("--lectionary: ") + e.what());
    }
}

// Sorts the arguments in one pass from left to right. Options may stand before, between or after
// the command and its operands, and when one with a value is repeated the last value counts. The
// first bad argument ends the pass with a UsageError. Whether an option suits the command is not
// decided here, since the command may come after it.
Options parse_options(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference to the element, not to the position: it goes on naming the option after
        // value_of has moved i to the value. The branch shared by --url and --user relies on this
        // when it picks the field to fill.
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            // Only noted, and the pass goes on. A wrong option later on the line is therefore
            // still a usage error, as in `--help --bogus`.
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--denom") {
            options.denom_file = value_of(args, i);
            // value_of accepts an empty string, as a shell passes for a quoted variable that is
            // not set. Refused here, it is a usage error that names the option, not a failure to
            // load later.
            if (options.denom_file->empty())
                throw UsageError("--denom: empty file name");
        } else if (arg == "--lectionary") {
            options.lectionary_file = value_of(args, i);
            if (options.lectionary_file->empty())
                throw UsageError("--lectionary: empty file name");
        } else if (arg == "--db") {
            options.db_file = value_of(args, i);
        } else if (arg == "--lang") {
            options.lang = value_of(args, i);
            // An exact, case-sensitive match: "KO" or "en_US" is refused. Commands can count on
            // getting one of the two values.
            if (*options.lang != "ko" && *options.lang != "en") {
                throw UsageError("--lang takes ko or en, not '" + *options.lang + "'");
            }
        } else if (arg == "--url" || arg == "--user") {
            (arg == "--url" ? options.url : options.user) = value_of(args, i);
        } else if (arg == "--allow-plain-http") {
            options.allow_plain_http = true;
        } else if (arg == "--church-year") {
            options.church_year = true;
        } else if (arg == "--events") {
            options.events = true;
        } else if (arg == "--force" || arg == "--dry-run") {
            (arg == "--force" ? options.force : options.dry_run) = true;
        } else if (arg == "--folded") {
            options.folded = true;
        } else if (arg == "-o") {
            options.output = value_of(args, i);
            // Caught while parsing, so the command does not start its work with no file to write
            // to.
            if (options.output->empty())
                throw UsageError("-o: empty file name");
        } else if (arg == "--from") {
            options.from_year = parse_year(value_of(args, i));
        } else if (arg == "--to") {
            options.to_year = parse_year(value_of(args, i));
        } else if (arg == "--") {
            // The rest are operands, even those starting with '-'.
            options.words.insert(options.words.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                 args.end());
            // The remaining arguments have just been copied, so the pass must end; going on would
            // read them again as options and add operands twice. For `search -- -text`, i is 1 and
            // the copy starts at index 2, which leaves the words "search" and "-text".
            break;
        } else if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
            // Reached by a dash followed by something other than a digit, such as "-x" or
            // "--bogus". A lone "-" and a dash with a digit, such as "-5", do not match the
            // condition and become words, so that the command judges them as operands.
            throw UsageError("unknown option '" + arg + "'");
        } else {
            options.words.push_back(arg);
        }
    }
    return options;
}

// Refuses an option the command does not take.
void check_options_apply(const Options& options, const Command& command) {
    // One row for an option, or for a group that commands take together: whether it was given,
    // whether the command takes it, and the start of the message. The text carries its own verb so
    // that singular and plural both read right: "--lang does" or "--from and --to do", followed by
    // "not apply to" and the command's name.
    struct Applies {
        bool given;
        bool taken;
        const char* options;
    };
    // A new option that only some commands take needs a row here, or it is silently ignored by the
    // others. --denom and --lectionary have none because load_data_files uses them whatever the
    // command. -o has two reasons to be accepted, takes_export or takes_output. The casts are
    // needed because an optional does not turn into a bool by itself in an initializer; next to ||
    // it does.
    const Applies checks[] = {
        {static_cast<bool>(options.lang), command.takes_lang, "--lang does"},
        {options.from_year || options.to_year, command.takes_years, "--from and --to do"},
        {options.church_year || options.events, command.takes_export, "--church-year and --events do"},
        {static_cast<bool>(options.output), command.takes_export || command.takes_output, "-o does"},
        {static_cast<bool>(options.db_file), command.takes_db, "--db does"},
        {options.force, command.takes_force, "--force does"},
        {options.dry_run, command.takes_dry_run, "--dry-run does"},
        {options.folded, command.takes_folded, "--folded does"},
        {options.url || options.user || options.allow_plain_http, command.takes_account,
         "--url, --user and --allow-plain-http do"},
    };
    // The first row that fails is the one reported, so with several misplaced options the table's
    // order decides which is named.
    for (const Applies& check : checks) {
        // The message reads options.words.front(), so there must be at least one word; run_command
        // has made sure of that before the call.
        if (check.given && !check.taken)
            throw UsageError(std::string(check.options) + " not apply to '" + options.words.front() + "'");
    }
}

// The command's status; what it wrote is checked by the caller.
int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Comes first so that the stream is set on each path below, including the ones that end early.
    set_notice_stream(err);
    // Declared outside the try block so that the handlers can read it. It stays empty until
    // find_command has accepted the name.
    std::string command_name;
    try {
        const Options options = parse_options(args);
        // Help wins over --version and over a command: `day --help` prints this whole text and
        // returns success without looking at the operands of `day`. Both early returns come before
        // load_data_files, so they work even when the configuration cannot be read.
        if (options.help) {
            // Goes to the output, not the error stream, because the text was asked for.
            out << kHelp;
            return kExitOk;
        }
        if (options.version) {
            out << version_text("harnoly-cli");
            return kExitOk;
        }
        // Guards the lines below: front() and begin() + 1 are undefined on an empty vector.
        if (options.words.empty())
            throw UsageError("no command given (try --help)");
        // The result is a reference, so there is no null to test for here.
        const Command& command = find_command(options.words.front());
        command_name = options.words.front();
        // Drops the command's name: `days 2026-01-01 2026-01-31` has three words and two operands.
        // A command given alone gets an empty vector.
        const std::vector<std::string> operands(options.words.begin() + 1, options.words.end());
        // Before parse, so that a command's parse is not handed an option the command does not
        // take.
        check_options_apply(options, command);
        // The names in the Flags initializer must keep the order in which the struct declares its
        // fields, or it does not compile. db_file is only a yes or no here.
        Request request = command.parse(operands, Flags{.lang = options.lang.value_or("ko"),
                                                        .from_year = options.from_year,
                                                        .to_year = options.to_year,
                                                        .church_year = options.church_year,
                                                        .events = options.events,
                                                        .db_file = options.db_file.has_value(),
                                                        .force = options.force,
                                                        .dry_run = options.dry_run,
                                                        .folded = options.folded,
                                                        .output = options.output,
                                                        .url = options.url,
                                                        .user = options.user,
                                                        .allow_plain_http = options.allow_plain_http});
        // Without --db the field keeps what parse left in it.
        if (options.db_file)
            request.db_file = *options.db_file;
        // Holds a pointer to the caller's stream; the request is local to this call, so it does
        // not outlive the stream.
        request.warnings = &err;
        // After the usage checks and parse, so that a mistyped command line is reported as such
        // even when a data file is broken too. Before run, because the command computes with what
        // is loaded here.
        load_data_files(options);
        command.run(request, out);
        return kExitOk;
    } catch (const UsageError& e) {
        // Handlers are tried in order and the first that fits is taken, so the one for
        // std::exception has to stay last; put first, it would turn usage errors into data errors.
        err << "harnoly-cli: " << e.what() << '\n';
        return kExitUsage;
    } catch (const lectionary::UnreadableError& e) {
        // The readings failed while the command was using them; a file named with --lectionary
        // that fails its check is reported by the last handler instead. The name is known by now,
        // because it is set before anything is loaded or run.
        err << "harnoly-cli: " << command_name << " needs the readings, which are unavailable: " << e.what()
            << '\n';
        return kExitData;
    } catch (const std::exception& e) {
        // The remaining failures, among them the configuration and the --lectionary error thrown
        // again by load_data_files. Something thrown that is not a std::exception would pass
        // through to the caller.
        err << "harnoly-cli: " << e.what() << '\n';
        return kExitData;
    }
}

}  // namespace

// Runs the command, then makes sure that its output arrived. A stream may hold text back in its
// buffer, so a failed write can stay unnoticed until the flush, when the command has already
// reported success.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const int status = run_command(args, out, err);
    // Output lost to a full disk or a closed pipe is a failure, not a success.
    out.flush();
    // A stream's error state stays set until it is cleared, so this one test also finds a write
    // that failed in the middle of the command. It takes precedence over the command's own status:
    // even a usage error then returns kExitData.
    if (!out) {
        err << "harnoly-cli: cannot write to standard output" << std::endl;
        return kExitData;
    }
    return status;
}

}  // namespace harnoly::cli
