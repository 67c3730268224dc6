// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "cli/history_commands.hpp"

#include "core/calendar/bible_books.hpp"
#include "core/calendar/denom.hpp"
#include "core/records/preaching_map.hpp"
#include "text/history_text.hpp"

#include <ostream>
#include <stdexcept>

namespace harnoly::cli {

// Checks the operands of two commands and prints what the records hold for them: sermons related
// to a date, and sermons counted per Bible book over a span of years. Each parse function turns
// the raw words into a Request or throws UsageError before a records file is touched. The matching
// run function then sets the language and opens the records, in that order, before it queries: the
// queries are handed no file and rely on the one opened.
Request parse_history(const std::vector<std::string>& operands, const Flags& flags) {
    if (operands.size() != 1)
        throw UsageError("history takes DATE, got " + std::to_string(operands.size()) + " argument(s)");
    Request request;
    request.from = parse_date(operands[0]);
    request.lang = flags.lang;
    return request;
}

void run_history(const Request& request, std::ostream& out) {
    use_language(request.lang);
    open_records(request.db_file, "history");
    for (const history::Entry& entry : ui::history_of(request.from, denom::current().use_rcl)) {
        const std::string reason = entry.reason == history::Reason::same_readings
                                       ? std::string("same readings")
                                       : "shared passage " + ui::passage_label(entry.passage).toStdString();
        // The day's name and the title pass through one_line because a tab or line break inside
        // them would split the record into extra columns or lines.
        out << date::date_key(entry.date) << '\t' << reason << '\t'
            << one_line(ui::day_name_of(entry.date).toStdString()) << '\t' << one_line(entry.title) << '\n';
    }
}

Request parse_coverage(const std::vector<std::string>& operands, const Flags& flags) {
    if (operands.size() != 2) {
        throw UsageError("coverage takes FROM-YEAR TO-YEAR, got " + std::to_string(operands.size()) +
                         " argument(s)");
    }
    Request request;
    request.from_year = parse_year(operands[0]);
    request.to_year = parse_year(operands[1]);
    if (request.to_year < request.from_year) {
        throw UsageError("coverage: TO-YEAR " + operands[1] + " lies before FROM-YEAR " + operands[0]);
    }
    // Both end years count, so the difference must stay below the limit: were it 10, 2001 to 2010
    // (difference 9) would pass and 2001 to 2011 would not.
    if (request.to_year - request.from_year >= preaching_map::kMaxYears)
        throw UsageError("coverage: at most " + std::to_string(preaching_map::kMaxYears) + " years");
    request.lang = flags.lang;
    return request;
}

void run_coverage(const Request& request, std::ostream& out) {
    use_language(request.lang);
    open_records(request.db_file, "coverage");
    const preaching_map::Coverage map = preaching_map::coverage(request.from_year, request.to_year);
    for (int book = 0; book < static_cast<int>(bible::kBooks.size()); ++book)
        out << ui::book_name(book).toStdString() << '\t' << map.total(book) << '\n';
}

}  // namespace harnoly::cli
