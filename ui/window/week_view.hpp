// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The week view: a navigation row, the seven days' heading from Sunday, the
// all-day row and the hours. Keys as in the month: arrows move by a day or a
// week, Page Up/Down by a week, Home goes to today; the wheel over the
// heading or the all-day row moves the week, over the hours it scrolls them.
// A click chooses a day, a double click asks for a new event there (at the
// time clicked in the hours), a drag moves an event (week_drag.hpp).
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"
#include "ui/window/date_view.hpp"
#include "ui/window/wheel_notches.hpp"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace harnoly::ui {

class WeekAllDayRow;
class WeekDrag;
class WeekHeader;
class WeekHours;
namespace week {
struct Fill;
}

class WeekView : public QWidget, public DateView {
    Q_OBJECT
public:
    explicit WeekView(QWidget* parent = nullptr);
    ~WeekView() override;

    // Reads the shown week again.
    void refresh() override;
    void relabel() override;
    void restyle() override;
    // Shows the week of `d` with `d` selected; reads the records only when
    // the week changes. Throws std::out_of_range outside the supported years.
    void select_date(Date d) override;

    Date selected_date() const { return _selected; }
    Date sunday() const { return _sunday; }
    WeekDrag* drag() const { return _drag; }

signals:
    void date_selected(harnoly::Date d);
    // A double click on `d`: a new event there, at `start_time` ("HH:MM"), or all day when empty.
    void add_requested(harnoly::Date d, const QString& start_time);
    void event_dropped(const harnoly::database::EventRecord& event, harnoly::Date from, harnoly::Date to,
                       const QString& start_time);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _build();
    void _build_nav();
    void _connect();
    // Shows the week from `sunday` with `selected`; the old state stays when reading fails.
    void _show(Date sunday, Date selected);
    void _apply(const week::Fill& fill, Date selected);
    void _mark_selected();
    // Selects `d` (showing its week) and announces it; a date outside the
    // supported years is ignored, a failure reported.
    void _choose(Date d);
    void _update_nav();
    void _relabel_buttons();

    Date _sunday;
    Date _selected;
    bool _filled = false;
    bool _scrolled = false;  // the hours brought to the morning once
    WheelNotches _wheel;

    QPushButton* prev_week_btn = nullptr;
    QLabel* week_label = nullptr;
    QPushButton* next_week_btn = nullptr;
    QPushButton* today_btn = nullptr;
    QVBoxLayout* _top = nullptr;  // the heading and the all-day row
    WeekHeader* _header = nullptr;
    WeekAllDayRow* _all_day = nullptr;
    QScrollArea* _scroll = nullptr;
    WeekHours* _hours = nullptr;
    WeekDrag* _drag = nullptr;
};

}  // namespace harnoly::ui
