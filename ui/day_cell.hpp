// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// One day of the month grid.
#pragma once

#include "core/database.hpp"
#include "core/date.hpp"
#include "ui/theme.hpp"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QResizeEvent;

namespace harnoly::ui {

class LineLabel;

// What a cell shows, gathered before any widget is touched.
struct DayFill {
    Date date;
    QColor liturgical{Qt::white};
    std::optional<QString> special;  // a feast's name, then the special Sundays kept on it, one per line
    bool in_month = false;
    bool is_today = false;
    bool has_text = false;  // a note or sermon text is written
    std::vector<database::EventRecord> events;
    QString holidays;  // public holidays' names, one per line; empty on other days
    QString lunar;     // the small lunar date; empty outside the lunar tables' years
};

// Its number and small lunar date, a mark when the day has a note or sermon
// text, its special name, its public holidays and up to two event lines, each
// cut to the cell's width.
class DayCell : public QWidget {
    Q_OBJECT
public:
    // Empty and unstyled until set_day: styling a cell twice repolishes its labels twice.
    explicit DayCell(QWidget* parent = nullptr);

    // Fills the labels and restyles.
    void set_day(const DayFill& fill, bool selected);
    // Takes the colours of the current theme.
    void restyle();
    void set_lunar_shown(bool shown);

    std::optional<Date> date() const { return _date; }
    // How the cell stands and the colours its box and lines are drawn in.
    theme::CellState state() const { return _state; }
    const theme::CellColours& colours() const { return _colours; }

signals:
    void clicked(harnoly::Date d);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Cuts the special name and event lines to the cell's width.
    void _fit_texts();

    std::optional<Date> _date;
    QColor _liturgical{Qt::white};
    bool _is_current_month = true;
    bool _is_today = false;
    bool _is_selected = false;
    bool _is_holiday = false;
    bool _lunar_shown = true;
    bool _fit_pending = false;  // texts set while hidden, not yet cut to the width
    theme::CellState _state = theme::CellState::off;
    theme::CellColours _colours;
    QString _special;  // whole, before cutting to the width
    QString _holidays;
    QString _lunar;
    QStringList _event_titles;  // the first events' whole lines, before cutting
    qsizetype _event_count = 0;

    // Labels with nothing to show hold no text rather than being hidden:
    // showing a widget lays out every ancestor there and then.
    QLabel* day_label = nullptr;
    QLabel* lunar_label = nullptr;
    QLabel* text_mark = nullptr;
    LineLabel* special_label = nullptr;
    LineLabel* holiday_label = nullptr;
    LineLabel* event_label = nullptr;
    QHBoxLayout* top_row = nullptr;  // the number, the lunar date and the text mark
};

}  // namespace harnoly::ui
