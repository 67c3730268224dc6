// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/week_event_area.hpp"

#include "palette/theme.hpp"
#include "text/qt_text.hpp"
#include "ui/window/week_paint.hpp"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace harnoly::ui {

// Keeps one week's placed events with the rectangles lay_out() works out for them, and uses the
// same rectangles to paint the blocks and to find the one under the mouse. Entry i of _rects
// belongs to entry i of _placed, so an override of lay_out() must keep that order. New events, a
// resize and a font change go through relayout(); a new selected day only repaints. While _sunday
// is still Date{}, date_at() finds no day and clicks emit nothing.
WeekEventArea::WeekEventArea(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _font = font();
    _font.setPointSize(10);
}

void WeekEventArea::set_placed(Date sunday, std::vector<week::Placed> placed) {
    _sunday = sunday;
    // Both members are set before relayout(), so that lay_out() sees the new week.
    _placed = std::move(placed);
    relayout();
}

void WeekEventArea::relayout() {
    _rects = lay_out();
    update();
}

void WeekEventArea::set_selected(Date d) {
    if (_selected == d)
        return;
    _selected = d;
    update();
}

std::optional<std::size_t> WeekEventArea::event_at(QPoint pos) const {
    // The last drawn lies on top.
    for (std::size_t i = _rects.size(); i-- > 0;) {
        // An empty QRect() contains no point, so an event left out for want of room cannot be hit.
        if (_rects[i].contains(pos))
            return i;
    }
    return std::nullopt;
}

std::optional<Date> WeekEventArea::date_at(QPoint pos) const {
    const std::optional<int> day = week::column_at(width(), week::kGutter, pos.x());
    if (!day || _sunday == Date{})
        return std::nullopt;
    return date::add_days(_sunday, *day);
}

void WeekEventArea::paint_columns(QPainter& painter) const {
    const theme::Palette& colours = theme::palette();
    painter.fillRect(rect(), QColor::fromString(colours.surface));
    painter.setPen(QColor::fromString(colours.cell_border));
    for (int day = 0; day <= week::kDays; ++day) {
        const int x = week::column_left(width(), week::kGutter, day);
        painter.drawLine(x, 0, x, height());
    }
    if (!_selected || _sunday == Date{})
        return;
    // The selected day may belong to another week: from Sunday the 1st, the 8th gives 7, which is
    // past the last column, and nothing is tinted.
    const long long day = date::days_between(_sunday, *_selected);
    if (day < 0 || day >= week::kDays)
        return;
    const int left = week::column_left(width(), week::kGutter, static_cast<int>(day));
    const int right = week::column_left(width(), week::kGutter, static_cast<int>(day) + 1);
    QColor tint = QColor::fromString(colours.accent);
    tint.setAlphaF(0.08F);
    // The tint starts one pixel in and stops before the next column, leaving both lines visible:
    // between 100 and 200 it fills 101 to 199.
    painter.fillRect(QRect(left + 1, 0, right - left - 1, height()), tint);
}

void WeekEventArea::paint_blocks(QPainter& painter, bool with_time) const {
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < _placed.size() && i < _rects.size(); ++i) {
        if (_rects[i].isEmpty())
            continue;
        const database::EventRecord& event = _placed[i].event;
        week::paint_block(painter, _rects[i], QColor::fromString(qt_text(event.color)),
                          week::block_text(event, with_time), _font);
    }
}

void WeekEventArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const std::optional<Date> d = date_at(event->position().toPoint()))
            emit clicked(*d);
    }
    event->accept();
}

void WeekEventArea::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Qt delivers the first press of a double click as an ordinary press, so clicked has already
    // been emitted by now.
    if (event->button() == Qt::LeftButton && !event_at(pos)) {
        if (const std::optional<Date> d = date_at(pos))
            emit double_clicked(*d, pos);
    }
    event->accept();
}

void WeekEventArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

// The application's sheet gives the widget its font family when polished.
void WeekEventArea::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        _font = font();
        // font() brings back the widget's own size, so the block size has to be set again.
        _font.setPointSize(10);
        relayout();
    }
}

}  // namespace harnoly::ui
