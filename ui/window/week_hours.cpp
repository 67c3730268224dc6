// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/week_hours.hpp"

#include "palette/theme.hpp"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Draws the timed events of a week on a grid of fixed height, where y_of and minute_at convert
// between minutes after midnight and pixels. set_events passes the blocks to the base class, and
// lay_out turns the day, times and column share of each into a rectangle. paintEvent draws the
// hour lines and labels first and the blocks last, so that the blocks lie over the lines.
constexpr int kInset = 1;  // between a block and its neighbours

}  // namespace

WeekHours::WeekHours(QWidget* parent) : WeekEventArea(parent) {
    // 24 hours of 44 pixels make 1056; the extra pixel keeps y_of(kDayMinutes) itself inside the
    // widget.
    setFixedHeight(y_of(week::kDayMinutes) + 1);
    setCursor(Qt::ArrowCursor);
}

void WeekHours::set_events(Date sunday, std::vector<week::Placed> timed) {
    set_placed(sunday, std::move(timed));
}

int WeekHours::y_of(int minutes) { return minutes * kHourHeight / 60; }

int WeekHours::minute_at(int y) {
    // Rounds down to a step: y = 100 gives 136 minutes, then 135, which is 02:15. A negative y
    // counts as 0, and the latest result is 1425 (23:45), so a start is always within the day.
    const int minutes = std::max(0, y) * 60 / kHourHeight;
    return std::clamp(minutes / kStepMinutes * kStepMinutes, 0, week::kDayMinutes - kStepMinutes);
}

QSize WeekHours::sizeHint() const { return {week::kGutter + week::kDays * 60, y_of(week::kDayMinutes) + 1}; }

std::vector<QRect> WeekHours::lay_out() const {
    std::vector<QRect> rects;
    rects.reserve(placed().size());
    for (const week::Placed& block : placed()) {
        const int left = week::column_left(width(), week::kGutter, block.first) + kInset;
        const int room = week::column_left(width(), week::kGutter, block.first + 1) - kInset - left;
        const int columns = std::max(1, block.place.columns);
        const int x = left + room * block.place.column / columns;
        // Both edges are taken from the whole room, so one column's next is its neighbour's x and
        // no rounding gap builds up: 100 pixels in 3 columns split at 0, 33, 66 and 100.
        const int next = left + room * (block.place.column + 1) / columns;
        const int top = y_of(block.start);
        rects.emplace_back(x, top + kInset, std::max(1, next - x - kInset),
                           std::max(1, y_of(block.end) - top - kInset));
    }
    return rects;
}

void WeekHours::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_columns(painter);
    const theme::Palette& colours = theme::palette();
    painter.setFont(block_font());
    for (int hour = 0; hour < 24; ++hour) {
        const int y = y_of(hour * 60);
        painter.setPen(QColor::fromString(colours.cell_border));
        painter.drawLine(week::kGutter, y, width(), y);
        painter.setPen(QColor::fromString(colours.text2));
        painter.drawText(QRect(0, y + 2, week::kGutter - 6, kHourHeight), Qt::AlignRight | Qt::AlignTop,
                         u"%1:00"_s.arg(hour, 2, 10, QChar(u'0')));
    }
    paint_blocks(painter, true);
}

}  // namespace harnoly::ui
