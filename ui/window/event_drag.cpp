// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/event_drag.hpp"

#include "ui/window/day_cell.hpp"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

EventDrag::EventDrag(QWidget* grid) : QObject(grid), _grid(grid) {
    _marker = new QFrame(grid);
    _marker->setObjectName(u"drop_marker"_s);
    _marker->setFrameShape(QFrame::Box);
    _marker->setLineWidth(2);
    _marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    _marker->hide();
    for (DayCell* cell : grid->findChildren<DayCell*>())
        cell->installEventFilter(this);
}

EventDrag::~EventDrag() { _end_drag(); }

void EventDrag::_end_drag() {
    if (_dragging) {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }
    _dragging = false;
}

bool EventDrag::eventFilter(QObject* watched, QEvent* event) {
    // Watching the whole application during a drag is for its keys alone.
    if (event->type() != QEvent::KeyPress && qobject_cast<DayCell*>(watched) == nullptr)
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (auto* cell = qobject_cast<DayCell*>(watched); cell && mouse->button() == Qt::LeftButton)
                _press(cell, mouse->position().toPoint());
            return false;  // the cell still selects its day
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (_event && mouse->buttons().testFlag(Qt::LeftButton))
                _move(mouse->globalPosition().toPoint());
            return _dragging;
        }
        case QEvent::MouseButtonRelease: {
            const bool was_dragging = _dragging;
            if (was_dragging)
                _release(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            _event.reset();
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

void EventDrag::_press(DayCell* cell, QPoint pos) {
    _cancel();
    const std::optional<std::size_t> line = cell->event_line_at(pos);
    if (!line || !cell->date())
        return;
    _source = cell;
    _event = cell->shown_events().at(*line);
    _press_pos = cell->mapToGlobal(pos);
}

void EventDrag::_move(QPoint global) {
    if (!_dragging) {
        if ((global - _press_pos).manhattanLength() < QApplication::startDragDistance())
            return;
        _dragging = true;
        QApplication::setOverrideCursor(Qt::ClosedHandCursor);
        qApp->installEventFilter(this);  // Esc cancels wherever the keyboard is
    }
    DayCell* target = _cell_at(global);
    _marker->setVisible(target != nullptr);
    if (target != nullptr) {
        _marker->setGeometry(target->geometry());
        _marker->raise();
    }
}

void EventDrag::_release(QPoint global) {
    DayCell* target = _cell_at(global);
    const std::optional<database::EventRecord> event = _event;
    const std::optional<Date> from = _source ? _source->date() : std::nullopt;
    _cancel();
    if (target != nullptr && event && from && target->date() && *target->date() != *from)
        emit dropped(*event, *from, *target->date());
}

void EventDrag::_cancel() {
    _end_drag();
    _event.reset();
    _source.clear();
    _marker->hide();
}

DayCell* EventDrag::_cell_at(QPoint global) const {
    QWidget* under = _grid->childAt(_grid->mapFromGlobal(global));
    auto* cell = qobject_cast<DayCell*>(under);
    return cell != nullptr && cell->date() ? cell : nullptr;
}

}  // namespace harnoly::ui
