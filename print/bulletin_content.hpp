// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What a Sunday's bulletin (주보) says, gathered in the current language
// before anything is painted.
#pragma once

#include "core/calendar/date.hpp"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace harnoly::print {

// A week printing more events than this ends in a line counting the rest.
inline constexpr std::size_t kBulletinMaxEvents = 120;

struct BulletinReading {
    QString kind;  // "구약" / "First Reading"...
    QString text;  // as the readings section shows it
};

struct BulletinEvent {
    Date date{};
    QString when;   // "10:00–11:30", empty all day
    QString title;  // on one line
    QString place;  // on one line; empty when none
};

struct BulletinDay {
    Date date{};
    QString date_text;  // lang::fmt_date
    QString name;       // names::day_name in the current language
    QStringList observances;
    QString season;
    QString colour_hex;
    QString colour_name;
    QString year_letter;
    std::vector<BulletinReading> readings;  // none without the RCL
};

struct BulletinContent {
    QString church;  // lang::sheet_heading
    BulletinDay sunday;
    QString sermon_title;
    QStringList sermon_passages;        // the passages the sermon names, as the preaching history finds them
    std::vector<BulletinEvent> events;  // Sunday to Saturday, by day and time
    std::size_t events_left_out = 0;    // past kBulletinMaxEvents
    BulletinDay next_sunday;
    QStringList announcements;  // the stored text's lines
};

// The Sunday on or after `d`. Throws std::out_of_range when it lies past year 9999.
Date bulletin_sunday(Date d);

// The bulletin of the Sunday on or after `from`; with `with_records`, the
// sermon, events and announcements come from the records store, which must
// be set up. Throws what the engine, the lectionary or the store throws.
BulletinContent bulletin_content(Date from, bool with_records);

}  // namespace harnoly::print
