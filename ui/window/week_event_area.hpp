// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the week view's all-day row and its hours have in common: seven day
// columns under the heading, the events' blocks placed in them, a click that
// chooses a day and a double click that asks for a new event there.
#pragma once

#include "core/calendar/date.hpp"
#include "ui/window/week_fill.hpp"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace harnoly::ui {

class WeekEventArea : public QWidget {
    Q_OBJECT
public:
    // The events drawn, in the order given, and where each is drawn (an
    // empty rect for one left out for want of room).
    const std::vector<week::Placed>& placed() const { return _placed; }
    QRect rect_of(std::size_t i) const { return i < _rects.size() ? _rects[i] : QRect(); }
    // The event whose block is at `pos`; none elsewhere.
    std::optional<std::size_t> event_at(QPoint pos) const;
    // The day of the column at `pos`; none in the gutter.
    std::optional<Date> date_at(QPoint pos) const;
    // Tints the column of `d`, when shown.
    void set_selected(Date d);
    void restyle() { update(); }

signals:
    void clicked(harnoly::Date d);
    // A double click on `d` at `pos` outside every block.
    void double_clicked(harnoly::Date d, QPoint pos);

protected:
    explicit WeekEventArea(QWidget* parent);

    void set_placed(Date sunday, std::vector<week::Placed> placed);
    // Works out every block's rect at the current size.
    virtual std::vector<QRect> lay_out() const = 0;
    // The columns' backgrounds, the selected one tinted.
    void paint_columns(QPainter& painter) const;
    void paint_blocks(QPainter& painter, bool with_time) const;
    const QFont& block_font() const { return _font; }
    Date sunday() const { return _sunday; }
    void relayout();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Date _sunday;
    std::optional<Date> _selected;
    std::vector<week::Placed> _placed;
    std::vector<QRect> _rects;
    QFont _font;
};

}  // namespace harnoly::ui
