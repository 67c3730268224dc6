// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "print/church_year_rows.hpp"

#include "core/calendar/denom.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/records/database.hpp"
#include "text/day_summary.hpp"
#include "text/lang_terms.hpp"

#include <stdexcept>

namespace harnoly::print {

ChurchYearSpan church_year_span(int year) {
    // Both calendar years are tested before advent_1 is asked about either, so name 1 is refused
    // (it would begin in year 0) and so is 10000, while 9999 passes.
    if (!date::year_supported(year - 1) || !date::year_supported(year)) {
        throw std::out_of_range("church year " + std::to_string(year) + ": it begins in year " +
                                std::to_string(year - 1) + " and ends in " + std::to_string(year) +
                                "; both must lie in 1 to 9999");
    }
    const Date first = easter::advent_1(year - 1);
    // The span ends on the eve of the next Advent 1, so neighbouring church years neither overlap
    // nor leave a gap: 2026 runs from 30 November 2025 to 28 November 2026.
    return {first, date::add_days(easter::advent_1(year), -1),
            QString::fromStdString(liturgical::get_lectionary_year(first))};
}

int church_year_of(Date d) {
    const int year = date::year_of(d);
    // Advent 1 itself already counts to the next name: 28 November 2026 gives 2026, 29 November
    // 2026 gives 2027.
    return d >= easter::advent_1(year) ? year + 1 : year;
}

std::vector<ChurchYearRow> church_year_rows(const ChurchYearSpan& span, bool with_records) {
    const bool use_rcl = denom::current().use_rcl;
    std::vector<ChurchYearRow> rows;
    easter::YearDates dates = easter::get_year_dates(date::year_of(span.first));
    for (Date d = span.first; d <= span.last; d = date::add_days(d, 1)) {
        // The table of dates holds for one calendar year, and a span crosses a New Year, so it is
        // fetched again only when the year changes rather than for each day.
        if (date::year_of(d) != dates.year)
            dates = easter::get_year_dates(date::year_of(d));
        const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, dates);
        // Days without readings of their own give no row, so rows follow date order but not a
        // fixed step.
        if (!day.reads_its_own())
            continue;
        const ui::DaySummary summary = ui::summarize_day(d, use_rcl);
        ChurchYearRow row{.date = d,
                          .name = summary.special,
                          .observances = summary.observances,
                          .colour_hex = summary.color_hex,
                          .colour_name = summary.color_name,
                          .ot = summary.ot,
                          .psalm = summary.psalm,
                          .epistle = summary.epistle,
                          .gospel = summary.gospel,
                          .first_reading_key = summary.first_reading_key,
                          .sermon_title = {}};
        // Without records the store is not touched and the title stays empty.
        if (with_records)
            row.sermon_title = QString::fromStdString(database::load_sermon(d).title).trimmed();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace harnoly::print
