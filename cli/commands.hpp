// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The commands of harnoly-cli: argument checks and output.
#pragma once

#include "core/calendar/date.hpp"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::cli {

// A command line the user has to correct (exit status 2).
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The options given with a command, checked for form.
struct Flags {
    std::string lang = "ko";
    std::optional<int> from_year, to_year;
    bool church_year = false;
    bool events = false;
    bool db_file = false;  // --db was given
    bool force = false;
    bool dry_run = false;
    bool folded = false;  // --folded
    std::optional<std::string> output;
    // The shared calendar's account `sync` stores.
    std::optional<std::string> url, user;
    bool allow_plain_http = false;
};

// The checked operands of one command.
struct Request {
    int year = 0;
    Date from{};
    Date to{};
    std::string lang = "ko";
    std::string text;
    int from_year = 0, to_year = 0;
    std::optional<std::string> output;  // standard output when empty
    bool force = false;                 // `backup` may replace a file at `output`
    bool dry_run = false;               // `import` checks and counts only
    bool folded = false;                // `pdf bulletin`: two A5 pages on A4 landscape
    // What `ics` writes.
    bool church_year = true;
    bool events = false;
    // The records file named by --db; the program's own when absent.
    std::optional<std::filesystem::path> db_file;
    // The shared calendar's address and user `sync` stores; plain http to
    // another machine confirmed.
    std::optional<std::string> url, user;
    bool allow_plain_http = false;
    // Where a command says what it left out (standard error); none in tests of one command.
    std::ostream* warnings = nullptr;
};

struct Command {
    std::string_view name;
    bool takes_lang;
    Request (*parse)(const std::vector<std::string>& operands, const Flags& flags);
    void (*run)(const Request& request, std::ostream& out);
    bool takes_years = false;
    bool takes_export = false;  // --church-year, --events, -o
    bool takes_db = false;
    bool takes_output = false;  // -o alone
    bool takes_force = false;
    bool takes_dry_run = false;
    bool takes_folded = false;
    bool takes_account = false;  // --url, --user, --allow-plain-http
};

// Fixes the records file --db names, or the program's own, which need not
// exist yet; its path.
const std::filesystem::path& locate_records(const std::optional<std::filesystem::path>& db_file);

// Opens the records file --db names, or the program's own, bringing it up to
// date. It must exist when `required` or named by --db (reading should not
// leave an empty records file behind); returns whether one was opened.
bool open_records(const std::optional<std::filesystem::path>& db_file, std::string_view command,
                  bool required = true);

// Where open_records writes what the user must know (an update under way, a
// read-only file, removed schema objects); standard error until set.
void set_notice_stream(std::ostream& err);

// The language is process-wide state; the command line sets it once.
void use_language(const std::string& lang);

// A year from 1 to 9999; throws UsageError otherwise.
int parse_year(const std::string& text);

// A date of the form YYYY-MM-DD in the supported years; throws UsageError saying why not.
Date parse_date(const std::string& text);

// A field as one line: tabs and line breaks become spaces.
std::string one_line(std::string text);

// Throws UsageError for an unknown name.
const Command& find_command(std::string_view name);

}  // namespace harnoly::cli
