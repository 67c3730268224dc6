// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The Sundays and feasts of one church year with what a sheet or an overview
// shows of each, in the current language.
#pragma once

#include "core/calendar/date.hpp"

#include <QString>
#include <QStringList>

#include <vector>

namespace harnoly::print {

// The church year named `year` (the lectionary's custom: the year it ends
// in) runs from Advent 1 of year - 1 to the Saturday before Advent 1 of
// `year`. Throws std::out_of_range when that span leaves years 1 to 9999.
struct ChurchYearSpan {
    Date first;
    Date last;
    QString year_letter;  // "A", "B" or "C"
};
ChurchYearSpan church_year_span(int year);

// The name of the church year `d` lies in: its year, or the next one from
// Advent 1 on. Throws what easter::advent_1 throws for an unsupported year.
int church_year_of(Date d);

struct ChurchYearRow {
    Date date;
    QString name;             // the feast's or Sunday's name
    QStringList observances;  // special Sundays kept on it
    QString colour_hex;
    QString colour_name;
    QString ot, psalm, epistle, gospel;  // "-" where none; empty without the RCL
    QString first_reading_key;           // "ot" or "first_reading", as DaySummary says
    QString sermon_title;                // empty when none is written
};

// One row per Sunday and per feast with readings of its own. With
// `with_records`, sermon titles come from the records store, which must be
// set up.
std::vector<ChurchYearRow> church_year_rows(const ChurchYearSpan& span, bool with_records);

}  // namespace harnoly::print
