// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The month grid: six weeks of day cells, Sunday first, tinted by liturgical
// colour, under a navigation row and a colour legend.
#pragma once

#include "core/calendar/date.hpp"
#include "core/calendar/liturgical.hpp"
#include "ui/window/date_view.hpp"
#include "ui/window/wheel_notches.hpp"

#include <QColor>
#include <QWidget>

#include <array>
#include <utility>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class QWheelEvent;

namespace harnoly::ui {

class DayCell;
struct DayFill;

// The whole grid. Owns the displayed month and the selected date; redraws
// only when asked (refresh, relabel, restyle) or after one of its own actions.
// Keys: arrows move by a day or a week, Page Up/Down by a month (with Ctrl
// by a year), Home goes to today; the wheel moves the month.
class CalendarWidget : public QWidget, public DateView {
    Q_OBJECT
public:
    explicit CalendarWidget(QWidget* parent = nullptr);

    // Each throws what the engine or the records store throws; on a throw the
    // displayed month and the selection stay as they were.
    // Reads the month again (its records changed).
    void refresh() override;
    // Takes the texts of the current language.
    void relabel() override;
    // Makes `d` the selected date and shows its month; emits nothing. Throws
    // std::out_of_range for a year outside the supported range.
    void select_date(Date d) override;

    // Takes the colours of the current theme; reads nothing.
    void restyle() override;
    // Shows or hides the small lunar dates.
    void set_lunar_shown(bool shown);

    Date selected_date() const { return _selected_date; }
    int displayed_year() const { return _current_year; }
    int displayed_month() const { return _current_month; }

signals:
    void date_selected(harnoly::Date d);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct LegendDot {
        QLabel* label;
        QColor colour;
        const liturgical::LiturgicalColor* name;
    };

    void _build();
    void _connect();
    // Shows month `month` of `year` with `selected` selected; restores the
    // previous state and rethrows when the redraw fails.
    void _show(int year, int month, Date selected);
    void _navigate(int month_delta, int year_delta);
    // Shows d's month with `d` selected and announces it; a date outside the
    // supported years is ignored, a failure reported.
    void _choose(Date d);
    void _relabel_buttons();
    void _update_nav_buttons();
    void _show_legend_for(const std::vector<DayFill>& fills);

    int _current_year;
    int _current_month;
    Date _selected_date;
    std::array<DayCell*, 42> _cells{};
    std::vector<std::pair<QLabel*, int>> header_labels;
    std::vector<LegendDot> _legend_dots;
    WheelNotches _wheel;

    QPushButton* prev_year_btn = nullptr;
    QPushButton* prev_btn = nullptr;
    QLabel* month_label = nullptr;
    QPushButton* next_btn = nullptr;
    QPushButton* next_year_btn = nullptr;
    QPushButton* today_btn = nullptr;
};

}  // namespace harnoly::ui
