// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/week_drag.hpp"

#include "ui/window/week_all_day_row.hpp"
#include "ui/window/week_hours.hpp"

#include <QFrame>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Turns a press on an event's block and the mouse movement after it into a new first day and, in
// the hours, a new start. grab() records the pressed event, the day it was pressed on and how far
// below its start. follow() and drop() both ask _landing_at(), so the frame on screen matches what
// a release gives. Dates move by the days between the pressed column and the one under the mouse,
// so a long bar taken on its third day shifts correctly. The records are not touched here: drop()
// only emits a signal.
Date first_day_of(const database::EventRecord& event) {
    return date::parse_date_key(event.start_date.empty() ? event.date_key : event.start_date)
        .value_or(Date{});
}

}  // namespace

WeekDrag::WeekDrag(WeekAllDayRow* row, WeekHours* hours) : DragGesture(row), _row(row), _hours(hours) {
    _markers = {new_marker(row, u"week_drop_marker_row"_s), new_marker(hours, u"week_drop_marker_hours"_s)};
    row->installEventFilter(this);
    hours->installEventFilter(this);
}

bool WeekDrag::watches(const QObject* watched) const {
    return qobject_cast<const WeekEventArea*>(watched) != nullptr;
}

bool WeekDrag::grab(QWidget* widget, QPoint pos) {
    auto* area = qobject_cast<WeekEventArea*>(widget);
    if (area == nullptr)
        return false;
    const std::optional<std::size_t> index = area->event_at(pos);
    const std::optional<Date> day = area->date_at(pos);
    if (!index || !day)
        return false;
    _pressed = area->placed().at(*index);
    _press_day = *day;
    // Kept so that the block does not jump to the mouse: an event from 10:00 taken at 10:20 gives
    // 20, which _landing_at() takes off again. In the row the height says nothing about time, so
    // it is 0.
    _grab_minutes = area == _hours ? pos.y() * 60 / WeekHours::kHourHeight - _pressed->start : 0;
    return true;
}

QFrame* WeekDrag::_marker_of(const WeekEventArea* area) const {
    return area == _row ? _markers[0] : _markers[1];
}

// Where the pressed event would land with the mouse at `global`.
std::optional<WeekDrag::Landing> WeekDrag::_landing_at(QPoint global) const {
    for (WeekEventArea* area : std::array<WeekEventArea*, 2>{_row, _hours}) {
        const QPoint pos = area->mapFromGlobal(global);
        const std::optional<int> column = week::column_at(area->width(), week::kGutter, pos.x());
        const std::optional<Date> day = area->date_at(pos);
        // A point can lie within the widget's bounds and still be clipped from view; such a point
        // must not count as a landing.
        if (!column || !day || !area->visibleRegion().contains(pos))
            continue;
        const long long days = date::days_between(_press_day, *day);
        Landing landing{.area = area, .to = date::add_days(first_day_of(_pressed->event), days)};
        const int left = week::column_left(area->width(), week::kGutter, *column);
        const int right = week::column_left(area->width(), week::kGutter, *column + 1);
        if (area == _hours && !week::in_all_day_row(_pressed->event)) {
            const int length = _pressed->end - _pressed->start;
            const int raw = pos.y() * 60 / WeekHours::kHourHeight - _grab_minutes;
            // Adding half a step before the division rounds to the nearest step: with steps of 15,
            // 607 gives 600 and 608 gives 615.
            const int stepped =
                (raw + WeekHours::kStepMinutes / 2) / WeekHours::kStepMinutes * WeekHours::kStepMinutes;
            // The latest start leaves room for the whole length, and the inner min keeps that
            // bound from falling below 0, as std::clamp requires.
            landing.start = std::clamp(stepped, 0, week::kDayMinutes - std::min(length, week::kDayMinutes));
            landing.frame =
                QRect(left, WeekHours::y_of(*landing.start), right - left, WeekHours::y_of(length));
        } else {
            landing.frame = QRect(left, 0, right - left, area->height());
        }
        return landing;
    }
    return std::nullopt;
}

void WeekDrag::follow(QPoint global) {
    // _landing_at() reads _pressed, so a successful grab() must come first.
    const std::optional<Landing> landing = _landing_at(global);
    for (QFrame* marker : _markers)
        marker->setVisible(landing && marker == _marker_of(landing->area));
    if (landing) {
        QFrame* marker = _marker_of(landing->area);
        marker->setGeometry(landing->frame);
        marker->raise();
    }
}

void WeekDrag::drop(QPoint global) {
    const std::optional<Landing> landing = _landing_at(global);
    // Copied before cancel(), because forget() empties _pressed.
    const std::optional<week::Placed> pressed = _pressed;
    cancel();
    if (!landing || !pressed)
        return;
    const Date from = first_day_of(pressed->event);
    const bool retimed = landing->start && *landing->start != pressed->start;
    if (landing->to == from && !retimed)
        return;
    emit dropped(pressed->event, from, landing->to,
                 landing->start ? QString::fromStdString(week::hh_mm(*landing->start)) : QString());
}

void WeekDrag::forget() {
    _pressed.reset();
    for (QFrame* marker : _markers)
        marker->hide();
}

}  // namespace harnoly::ui
