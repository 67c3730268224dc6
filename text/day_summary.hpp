// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the day panel shows for one date, in the current language. The panel
// and harnoly-cli share it, so both say the same thing.
#pragma once

#include "core/calendar/date.hpp"
#include "core/calendar/liturgical.hpp"

#include <QString>
#include <QStringList>

namespace harnoly::ui {

struct DaySummary {
    QString heading;          // "2026년 4월 5일 (일)", with the today mark when it is today
    QString season;           // the season text, without the "절기: " prefix
    QString color_hex;        // "#RRGGBB" of the liturgical colour
    QString color_name;       // the colour's name
    QString special;          // the day's one name (lang::day_name); empty for a weekday without one
    QStringList observances;  // special Sundays kept beside the day's own name
    QString year_letter;      // "A", "B" or "C"
    QString lectionary_key;
    // Filled only when the denomination follows the RCL.
    QString lect_title;  // the entry's title, or the no-lectionary or unavailable notice
    // Book names in the language, alternatives joined by "또는" / "or"; "-" where the entry has none.
    QString ot, psalm, epistle, gospel;
    QString first_reading_key = QStringLiteral("ot");  // or "first_reading" outside the Old Testament
    // The readings' title names what the day's name names already (Christmas
    // Day's readings, a Sunday's own); a Proper or another day's readings differ.
    bool title_repeats_name = false;
};

// Classifies `d` and, when `use_rcl`, looks its readings up. Throws what the
// engine or the lectionary throws (an unreadable lectionary file, for one);
// while the readings are marked unavailable the lectionary is not read.
DaySummary summarize_day(Date d, bool use_rcl);

// The same for a day already classified, without the heading (which alone
// depends on the date itself).
DaySummary summarize_day(const liturgical::LiturgicalDay& day, bool use_rcl);

}  // namespace harnoly::ui
