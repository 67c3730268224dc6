// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Dragging an event line of the month grid onto another day: pressed on a
// line and moved past the drag distance, the event follows the mouse (a
// frame marks the day under it); released over another day it is dropped
// there; Esc, or a release outside the days, cancels.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <optional>

class QFrame;
class QWidget;

namespace harnoly::ui {

class DayCell;

class EventDrag : public QObject {
    Q_OBJECT
public:
    // Watches the day cells of `grid`.
    explicit EventDrag(QWidget* grid);
    // A drag cut short by the window closing gives the cursor back.
    ~EventDrag() override;

    bool dragging() const { return _dragging; }

signals:
    // `event`, shown on `from`, was dropped on `to` (another day).
    void dropped(const harnoly::database::EventRecord& event, harnoly::Date from, harnoly::Date to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _press(DayCell* cell, QPoint pos);
    void _move(QPoint global);
    void _release(QPoint global);
    void _cancel();
    // The cursor and the keys given back.
    void _end_drag();
    DayCell* _cell_at(QPoint global) const;

    QWidget* _grid;
    QFrame* _marker = nullptr;  // the frame over the day under the mouse
    QPointer<DayCell> _source;
    std::optional<database::EventRecord> _event;
    QPoint _press_pos;
    bool _dragging = false;
};

}  // namespace harnoly::ui
