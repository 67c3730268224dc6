// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the agenda lists of a stretch of days, gathered before any widget is
// touched: each day with events, and each day the church year names (every
// Sunday, the feasts) even without any, as a pastor reads the weeks ahead.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"

#include <QColor>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace harnoly::ui {

struct AgendaDay {
    Date date;
    QString heading{};      // the date with its weekday, marked when it is today
    QString name{};         // the day's one name, then special Sundays kept on it; empty for none
    QString holidays{};     // public holidays' names; empty for none
    QColor liturgical{};    // the day's liturgical colour
    QString colour_name{};  // its name in the current language
    std::vector<database::EventRecord> events{};  // ordered as the day panel orders them
};

// What one reading gave: the listed days of [first, until], in date order.
struct AgendaStretch {
    std::vector<AgendaDay> days;
    Date until;
};

// The days from `first` to `last`, or fewer, ending with the day on which
// `max_events` events were reached (a crowded month is read a few days at a
// time; a day is never cut). `kept` is listed even when plain and empty (the
// day the list starts from). Reads the events once, through the records'
// range reading. Throws what the records or the church year throw.
AgendaStretch read_agenda_days(Date first, Date last, std::optional<Date> kept = std::nullopt,
                               std::size_t max_events = SIZE_MAX);

// What a screen reader says for the day's heading: its date, name, holidays,
// colour and how many events it has, in that order.
QString spoken_day(const AgendaDay& day);
// For one event of the day: its date and the day's name, then its time,
// title and place.
QString spoken_event(const AgendaDay& day, const database::EventRecord& event);

}  // namespace harnoly::ui
