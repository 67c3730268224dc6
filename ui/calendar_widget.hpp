// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The month grid: six weeks of day cells, Sunday first, tinted by liturgical
// colour, under a navigation row and a colour legend.
#pragma once

#include "core/database.hpp"
#include "core/date.hpp"
#include "core/liturgical.hpp"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
class QResizeEvent;
class QWheelEvent;

namespace harnoly::ui {

// One day of the grid: its number, a mark when the day has a note or sermon
// text, its special name and up to two event lines, each cut to the width.
class DayCell : public QWidget {
    Q_OBJECT
public:
    explicit DayCell(QWidget* parent = nullptr);

    // Fills the labels and restyles; the selection flag is left as it was.
    void set_day(Date d, const QString& liturgical_color, const std::optional<QString>& special_name,
                 bool is_current_month, bool is_today, const std::vector<database::EventRecord>& events,
                 bool has_text = false);
    void set_selected(bool selected);

    std::optional<Date> date() const { return _date; }

signals:
    void clicked(const QDate& d);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _update_style();
    // Cuts the special name and event lines to the cell's width.
    void _fit_texts();

    std::optional<Date> _date;
    QString _liturgical_color = QStringLiteral("#FFFFFF");
    bool _is_current_month = true;
    bool _is_today = false;
    bool _is_selected = false;
    QString _special;      // whole, before cutting to the width
    QStringList _events;   // whole lines, before cutting

    QLabel* day_label = nullptr;
    QLabel* text_mark = nullptr;
    QLabel* special_label = nullptr;
    QLabel* event_label = nullptr;
};

// The whole grid. Owns the displayed month and the selected date; redraws
// only when asked (refresh, refresh_lang) or after one of its own actions.
// Keys: arrows move by a day or a week, Page Up/Down by a month (with Ctrl
// by a year), Home goes to today; the wheel moves the month.
class CalendarWidget : public QWidget {
    Q_OBJECT
public:
    explicit CalendarWidget(QWidget* parent = nullptr);

    // Each throws what the engine or the records store throws; on a throw the
    // displayed month and the selection stay as they were.
    void refresh();
    void refresh_lang();
    // Makes `d` the selected date and shows its month; emits nothing.
    void select_date(const QDate& d);

    QDate selected_date() const;
    int displayed_year() const { return _current_year; }
    int displayed_month() const { return _current_month; }

signals:
    void date_selected(const QDate& d);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct LegendDot {
        QLabel* label;
        QString hex;
        const liturgical::LiturgicalColor* colour;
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
    void _on_cell_clicked(const QDate& d);
    void _relabel_buttons();
    void _apply_header_colors();
    void _update_nav_buttons();
    void _report_failure(const std::exception& e);

    int _current_year;
    int _current_month;
    Date _selected_date;
    std::array<DayCell*, 42> _cells{};
    std::vector<std::pair<QLabel*, int>> header_labels;
    std::vector<LegendDot> _legend_dots;
    int _wheel_rest = 0;  // eighths of a degree not yet turned into a month

    QPushButton* prev_year_btn = nullptr;
    QPushButton* prev_btn = nullptr;
    QLabel* month_label = nullptr;
    QPushButton* next_btn = nullptr;
    QPushButton* next_year_btn = nullptr;
    QPushButton* today_btn = nullptr;
};

}  // namespace harnoly::ui
