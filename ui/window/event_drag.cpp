// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/event_drag.hpp"

#include "ui/window/day_cell.hpp"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Lets the user drag an event line from one day cell of the grid to another. A press that hits a
// line is remembered with its cell, the dated cell under the mouse is framed while dragging, and a
// release on another date is reported through the dropped signal; nothing is stored here. The
// filter goes on the day cells found now, so the grid must have its cells before this object is
// made.
EventDrag::EventDrag(QWidget* grid) : DragGesture(grid), _grid(grid) {
    _marker = new_marker(grid, u"drop_marker"_s);
    for (DayCell* cell : grid->findChildren<DayCell*>())
        cell->installEventFilter(this);
}

bool EventDrag::watches(const QObject* watched) const {
    return qobject_cast<const DayCell*>(watched) != nullptr;
}

bool EventDrag::grab(QWidget* widget, QPoint pos) {
    auto* cell = qobject_cast<DayCell*>(widget);
    const std::optional<std::size_t> line = cell != nullptr ? cell->event_line_at(pos) : std::nullopt;
    if (!line || !cell->date())
        return false;
    _source = cell;
    // The record is copied, so the drag keeps its event even if the cell lists others meanwhile.
    _event = cell->shown_events().at(*line);
    return true;
}

void EventDrag::follow(QPoint global) {
    DayCell* target = _cell_at(global);
    _marker->setVisible(target != nullptr);
    if (target != nullptr) {
        _marker->setGeometry(target->geometry());
        _marker->raise();
    }
}

void EventDrag::drop(QPoint global) {
    DayCell* target = _cell_at(global);
    // Both are read before the gesture ends, because forget() empties _event and _source.
    const std::optional<database::EventRecord> event = _event;
    const std::optional<Date> from = _source ? _source->date() : std::nullopt;
    cancel();
    if (target != nullptr && event && from && target->date() && *target->date() != *from)
        emit dropped(*event, *from, *target->date());
}

void EventDrag::forget() {
    _event.reset();
    _source.clear();
    _marker->hide();
}

DayCell* EventDrag::_cell_at(QPoint global) const {
    QWidget* under = _grid->childAt(_grid->mapFromGlobal(global));
    auto* cell = qobject_cast<DayCell*>(under);
    // A cell without a date counts as no target, so the marker hides over it.
    return cell != nullptr && cell->date() ? cell : nullptr;
}

}  // namespace harnoly::ui
