// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/week_drag.hpp"

#include "ui/window/week_all_day_row.hpp"
#include "ui/window/week_hours.hpp"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

QFrame* new_marker(QWidget* area, const QString& name) {
    auto* marker = new QFrame(area);
    marker->setObjectName(name);
    marker->setFrameShape(QFrame::Box);
    marker->setLineWidth(2);
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->hide();
    return marker;
}

Date first_day_of(const database::EventRecord& event) {
    return date::parse_date_key(event.start_date.empty() ? event.date_key : event.start_date)
        .value_or(Date{});
}

}  // namespace

WeekDrag::WeekDrag(WeekAllDayRow* row, WeekHours* hours) : QObject(row), _row(row), _hours(hours) {
    _markers = {new_marker(row, u"week_drop_marker_row"_s), new_marker(hours, u"week_drop_marker_hours"_s)};
    row->installEventFilter(this);
    hours->installEventFilter(this);
}

WeekDrag::~WeekDrag() { _end_drag(); }

void WeekDrag::_end_drag() {
    if (_dragging) {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }
    _dragging = false;
}

bool WeekDrag::eventFilter(QObject* watched, QEvent* event) {
    auto* area = qobject_cast<WeekEventArea*>(watched);
    // Watching the whole application during a drag is for its keys alone.
    if (event->type() != QEvent::KeyPress && area == nullptr)
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                _press(area, mouse->position().toPoint());
            return false;  // the area still selects its day
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (_pressed && mouse->buttons().testFlag(Qt::LeftButton))
                _move(mouse->globalPosition().toPoint());
            return _dragging;
        }
        case QEvent::MouseButtonRelease: {
            const bool was_dragging = _dragging;
            if (was_dragging)
                _release(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            _pressed.reset();
            return was_dragging;
        }
        case QEvent::KeyPress:
            if (_dragging && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                _cancel();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void WeekDrag::_press(WeekEventArea* area, QPoint pos) {
    _cancel();
    const std::optional<std::size_t> index = area->event_at(pos);
    const std::optional<Date> day = area->date_at(pos);
    if (!index || !day)
        return;
    _pressed = area->placed().at(*index);
    _press_day = *day;
    _grab_minutes = area == _hours ? pos.y() * 60 / WeekHours::kHourHeight - _pressed->start : 0;
    _press_pos = area->mapToGlobal(pos);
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
        if (!column || !day || !area->visibleRegion().contains(pos))
            continue;
        const long long days = date::days_between(_press_day, *day);
        Landing landing{.area = area, .to = date::add_days(first_day_of(_pressed->event), days)};
        const int left = week::column_left(area->width(), week::kGutter, *column);
        const int right = week::column_left(area->width(), week::kGutter, *column + 1);
        if (area == _hours && !week::in_all_day_row(_pressed->event)) {
            const int length = _pressed->end - _pressed->start;
            const int raw = pos.y() * 60 / WeekHours::kHourHeight - _grab_minutes;
            const int stepped =
                (raw + WeekHours::kStepMinutes / 2) / WeekHours::kStepMinutes * WeekHours::kStepMinutes;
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

void WeekDrag::_move(QPoint global) {
    if (!_dragging) {
        if ((global - _press_pos).manhattanLength() < QApplication::startDragDistance())
            return;
        _dragging = true;
        QApplication::setOverrideCursor(Qt::ClosedHandCursor);
        qApp->installEventFilter(this);  // Esc cancels wherever the keyboard is
    }
    const std::optional<Landing> landing = _landing_at(global);
    for (QFrame* marker : _markers)
        marker->setVisible(landing && marker == _marker_of(landing->area));
    if (landing) {
        QFrame* marker = _marker_of(landing->area);
        marker->setGeometry(landing->frame);
        marker->raise();
    }
}

void WeekDrag::_release(QPoint global) {
    const std::optional<Landing> landing = _landing_at(global);
    const std::optional<week::Placed> pressed = _pressed;
    _cancel();
    if (!landing || !pressed)
        return;
    const Date from = first_day_of(pressed->event);
    const bool retimed = landing->start && *landing->start != pressed->start;
    if (landing->to == from && !retimed)
        return;
    emit dropped(pressed->event, from, landing->to,
                 landing->start ? QString::fromStdString(week::hh_mm(*landing->start)) : QString());
}

void WeekDrag::_cancel() {
    _end_drag();
    _pressed.reset();
    for (QFrame* marker : _markers)
        marker->hide();
}

}  // namespace harnoly::ui
