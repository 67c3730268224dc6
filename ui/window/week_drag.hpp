// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Dragging an event's block in the week view: pressed on a block and moved
// past the drag distance, a frame shows where it would land; released over
// another day (the all-day row or the hours) it moves by as many days, and
// a timed event released in the hours also takes the time it was dropped
// at (on a quarter hour, keeping its length). Esc, or a release outside the
// days, cancels.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"
#include "ui/window/week_fill.hpp"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

class QFrame;

namespace harnoly::ui {

class WeekAllDayRow;
class WeekEventArea;
class WeekHours;

class WeekDrag : public QObject {
    Q_OBJECT
public:
    WeekDrag(WeekAllDayRow* row, WeekHours* hours);
    // A drag cut short by the window closing gives the cursor back.
    ~WeekDrag() override;

    bool dragging() const { return _dragging; }

signals:
    // `event`, beginning on `from`, dropped to begin on `to`; `start_time`
    // ("HH:MM") is its new start, or empty to keep its time.
    void dropped(const harnoly::database::EventRecord& event, harnoly::Date from, harnoly::Date to,
                 const QString& start_time);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Landing {
        WeekEventArea* area = nullptr;
        Date to{};                   // the event's new first day
        std::optional<int> start{};  // its new start, in the hours
        QRect frame{};               // where it would stand, in `area`
    };
    void _press(WeekEventArea* area, QPoint pos);
    void _move(QPoint global);
    void _release(QPoint global);
    void _cancel();
    void _end_drag();
    std::optional<Landing> _landing_at(QPoint global) const;
    QFrame* _marker_of(const WeekEventArea* area) const;

    WeekAllDayRow* _row;
    WeekHours* _hours;
    std::array<QFrame*, 2> _markers{};  // in the row, in the hours
    std::optional<week::Placed> _pressed;
    Date _press_day;
    int _grab_minutes = 0;  // from the event's start to where it was taken
    QPoint _press_pos;
    bool _dragging = false;
};

}  // namespace harnoly::ui
