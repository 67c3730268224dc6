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
#include "ui/window/drag_gesture.hpp"
#include "ui/window/week_fill.hpp"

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

class WeekDrag : public DragGesture {
    Q_OBJECT
public:
    WeekDrag(WeekAllDayRow* row, WeekHours* hours);

signals:
    // `event`, beginning on `from`, dropped to begin on `to`; `start_time`
    // ("HH:MM") is its new start, or empty to keep its time.
    void dropped(const harnoly::database::EventRecord& event, harnoly::Date from, harnoly::Date to,
                 const QString& start_time);

protected:
    bool watches(const QObject* watched) const override;
    bool grab(QWidget* widget, QPoint pos) override;
    void follow(QPoint global) override;
    void drop(QPoint global) override;
    void forget() override;

private:
    struct Landing {
        WeekEventArea* area = nullptr;
        Date to{};                   // the event's new first day
        std::optional<int> start{};  // its new start, in the hours
        QRect frame{};               // where it would stand, in `area`
    };
    std::optional<Landing> _landing_at(QPoint global) const;
    QFrame* _marker_of(const WeekEventArea* area) const;

    WeekAllDayRow* _row;
    WeekHours* _hours;
    std::array<QFrame*, 2> _markers{};  // in the row, in the hours
    std::optional<week::Placed> _pressed;
    Date _press_day;
    int _grab_minutes = 0;  // from the event's start to where it was taken
};

}  // namespace harnoly::ui
