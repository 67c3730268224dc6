// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Dragging an event line of the month grid onto another day: pressed on a
// line and moved past the drag distance, the event follows the mouse (a
// frame marks the day under it); released over another day it is dropped
// there; Esc, or a release outside the days, cancels.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"
#include "ui/window/drag_gesture.hpp"

#include <QPoint>
#include <QPointer>

#include <optional>

class QFrame;
class QWidget;

namespace harnoly::ui {

class DayCell;

class EventDrag : public DragGesture {
    Q_OBJECT
public:
    // Watches the day cells of `grid`.
    explicit EventDrag(QWidget* grid);

signals:
    // `event`, shown on `from`, was dropped on `to` (another day).
    void dropped(const harnoly::database::EventRecord& event, harnoly::Date from, harnoly::Date to);

protected:
    bool watches(const QObject* watched) const override;
    bool grab(QWidget* widget, QPoint pos) override;
    void follow(QPoint global) override;
    void drop(QPoint global) override;
    void forget() override;

private:
    DayCell* _cell_at(QPoint global) const;

    QWidget* _grid;
    QFrame* _marker = nullptr;  // the frame over the day under the mouse
    QPointer<DayCell> _source;
    std::optional<database::EventRecord> _event;
};

}  // namespace harnoly::ui
