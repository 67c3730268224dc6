// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "cli/pdf_command.hpp"

#include "print/bulletin_sheet.hpp"
#include "print/church_year_rows.hpp"
#include "print/gui_application.hpp"
#include "print/month_sheet.hpp"
#include "print/pdf_file.hpp"
#include "print/year_sheet.hpp"

#include <QPagedPaintDevice>

#include <ostream>
#include <stdexcept>

namespace harnoly::cli {
namespace {

// "2026-04" -> its first day.
Date parse_month(const std::string& text) {
    // Adding "-01" lets the date parser check the form: "2026-04" is read as "2026-04-01". The
    // length test turns away "2026-4" first. The parsed month can still be out of range, hence the
    // checks below.
    const auto fields = text.size() == 7 ? date::parse_date_fields(text + "-01") : std::nullopt;
    if (!fields)
        throw UsageError("'" + text + "' is not a month of the form YYYY-MM");
    if (fields->month < 1 || fields->month > 12) {
        throw UsageError(text + ": there is no month " + std::to_string(fields->month));
    }
    if (!date::year_supported(fields->year)) {
        throw UsageError("month " + text + " is outside the supported years 1 to 9999");
    }
    return date::make(fields->year, static_cast<unsigned>(fields->month), 1);
}

// The Sunday on or after DATE, with the next one inside the supported years.
Date parse_bulletin_date(const std::string& text) {
    const Date d = parse_date(text);
    try {
        // Both a failure in here and the throw below leave as UsageError through the one catch.
        // Sunday 9999-12-26 is refused, for instance, because seven days later is already in year
        // 10000.
        const Date sunday = print::bulletin_sunday(d);
        if (!date::year_supported(date::year_of(date::add_days(sunday, 7))))
            throw std::out_of_range("bulletin " + text + ": the next Sunday lies past year 9999");
        return sunday;
    } catch (const std::out_of_range& e) {
        throw UsageError(e.what());
    }
}

// The last branch needs no test of its own, since parse_pdf lets through only "month", "year" and
// "bulletin".
void paint(const Request& request, QPagedPaintDevice& device, bool with_records) {
    if (request.text == "month") {
        print::paint_month_sheet(device, date::year_of(request.from), date::month_of(request.from),
                                 with_records);
    } else if (request.text == "year") {
        print::paint_year_sheet(device, request.year, with_records);
    } else {
        const print::FlowFit fit =
            print::paint_bulletin(device, print::bulletin_content(request.from, with_records),
                                  request.folded ? print::BulletinLayout::folded : print::BulletinLayout::a4);
        // Cut text is reported but does not fail the command.
        if (fit.cut && request.warnings != nullptr) {
            *request.warnings << "harnoly-cli: pdf bulletin " << date::date_key(request.from)
                              << ": the text did not fit the page; the end is cut (marked on the page)\n";
        }
    }
}

}  // namespace

// Settles everything that can be refused from the command line alone. The sheet's kind travels in
// `text`; `from` holds the month's first day or the bulletin's Sunday, while a year sheet uses
// `year` instead.
Request parse_pdf(const std::vector<std::string>& operands, const Flags& flags) {
    if (operands.size() != 2 ||
        (operands[0] != "month" && operands[0] != "year" && operands[0] != "bulletin")) {
        throw UsageError("pdf takes month YYYY-MM, year YYYY or bulletin DATE");
    }
    if (!flags.output)
        throw UsageError("pdf needs -o FILE");
    if (flags.folded && operands[0] != "bulletin")
        throw UsageError("--folded does not apply to 'pdf " + operands[0] + "'");
    Request request;
    request.text = operands[0];
    request.folded = flags.folded;
    if (request.text == "month") {
        request.from = parse_month(operands[1]);
    } else if (request.text == "bulletin") {
        request.from = parse_bulletin_date(operands[1]);
    } else {
        request.year = parse_year(operands[1]);
        try {
            // Called only for its exception: a year parse_year accepts may still have no complete
            // span, and that should be a usage error rather than a failure while painting.
            print::church_year_span(request.year);
        } catch (const std::out_of_range& e) {
            throw UsageError(e.what());
        }
    }
    request.lang = flags.lang;
    request.output = flags.output;
    return request;
}

void run_pdf(const Request& request, std::ostream&) {
    use_language(request.lang);
    // Records are optional here: with none opened, the sheet is painted without them. A file named
    // by --db must still exist.
    const bool with_records = open_records(request.db_file, "pdf", false);
    // Must come before write_pdf, as Qt needs a GUI application object to lay out text with fonts.
    print::ensure_gui_application();
    // Dereferencing `output` relies on parse_pdf having refused a command without -o.
    print::write_pdf(*request.output,
                     [&](QPagedPaintDevice& device) { paint(request, device, with_records); });
}

}  // namespace harnoly::cli
