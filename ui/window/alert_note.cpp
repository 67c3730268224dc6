// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/alert_note.hpp"

#include "text/lang.hpp"
#include "text/qt_text.hpp"

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// A timer woken a little late has not missed its alert.
constexpr std::chrono::minutes kLateness{2};

// Builds the note from the event's own date and time; the alert's time only decides whether the
// title says it was missed.
AlertNote note_of(const database::DueAlert& alert, database::LocalMinute now) {
    const database::EventRecord& event = alert.event;
    const Date day = date::parse_date_key(event.date_key).value_or(Date{});
    const QString title = qt_text(event.title);
    AlertNote note;
    note.day = day;
    // An alert due at 09:00 is still on time at 09:02 and counts as missed from 09:03.
    note.title = alert.at + kLateness < now ? lang::t(u"alert_missed"_s, {{u"title"_s, title}}) : title;
    note.body = event.start_time.empty()
                    ? lang::t(u"alert_starts_all_day"_s, {{u"date"_s, lang::fmt_date(day)}})
                    : lang::t(u"alert_starts"_s,
                              {{u"date"_s, lang::fmt_date(day)}, {u"time"_s, qt_text(event.start_time)}});
    if (!event.place.empty())
        note.body += u"\n"_s + qt_text(event.place);
    return note;
}

}  // namespace

// Expects `due` with the oldest alert first, since it shows the tail and counts the head.
std::vector<AlertNote> alert_notes(const std::vector<database::DueAlert>& due, database::LocalMinute now) {
    std::vector<AlertNote> notes;
    // The latest ones are the ones still ahead: those are shown, the older counted.
    const std::size_t shown = due.size() > kMaxNotesAtOnce ? kMaxNotesAtOnce - 1 : due.size();
    // One place goes to the summary, so the total is kMaxNotesAtOnce. If that were 4 and 10 were
    // due, 3 would be shown and 7 counted.
    if (shown < due.size()) {
        // The last alert before the shown ones, index 6 in that case, gives the summary its day.
        const database::DueAlert& newest_counted = due[due.size() - shown - 1];
        notes.push_back(
            {lang::t(u"alert_missed_more"_s, {{u"count"_s, static_cast<int>(due.size() - shown)}}), QString(),
             date::parse_date_key(newest_counted.event.date_key).value_or(Date{})});
    }
    for (std::size_t i = due.size() - shown; i < due.size(); ++i)
        notes.push_back(note_of(due[i], now));
    return notes;
}

}  // namespace harnoly::ui
