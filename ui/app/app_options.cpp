// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/app_options.hpp"

#include "core/system/version.hpp"

#include <algorithm>
#include <ostream>

namespace harnoly::ui {
namespace {

// Answers the help and version options from the argument list alone and tells the caller whether
// to go on starting. An engaged result is the exit status, always 0; an empty one means nothing
// was written. Arguments it does not know are passed over without an error.
constexpr const char* kHelp = R"(Usage: harnoly [OPTION]...

Shows the church-year calendar: the month tinted by liturgical colour, the
seasons and special Sundays, the Revised Common Lectionary readings of each
day, and the congregation's events, a pastoral note and a sermon text per day.

Options:
  -h, --help             Show this help.
  --version              Show the version and licence.

Qt's own options, such as -platform NAME or -style NAME, are accepted too.

Files:
  PREFIX/share/harnoly/data/denom.json
                         The denomination's titles and special Sundays.
  PREFIX/share/harnoly/data/lectionary.json
                         The lectionary readings.
  $XDG_DATA_HOME/Veskara Calendar/Harnoly/church_calendar.db
                         Events, notes and sermon texts; XDG_DATA_HOME is
                         ~/.local/share when unset.
Help > About in the window names the files in use.
)";

// Matches whole arguments at any position, so "--help=all" does not count as "--help".
bool has(const std::vector<std::string>& args, std::string_view option) {
    return std::ranges::find(args, option) != args.end();
}

}  // namespace

std::optional<int> answer_info_option(const std::vector<std::string>& args, std::ostream& out) {
    // Help is tested first: "--version -h" prints the help and not the version.
    if (has(args, "-h") || has(args, "--help")) {
        out << kHelp;
    } else if (has(args, "--version")) {
        out << version_text("harnoly");
    } else {
        return std::nullopt;
    }
    // Pushes the text out of the stream's buffer before the caller gets the status.
    out.flush();
    return 0;
}

}  // namespace harnoly::ui
