// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/week_all_day_row.hpp"

#include "palette/theme.hpp"
#include "text/lang.hpp"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Lays out and paints the week's all-day bars in lanes, with a line below them for the days that
// have hidden events. set_events takes the bars and the hidden counts; sizeHint, lay_out and
// paintEvent then work from these two with _lane_height as their common unit, so a change to the
// row arithmetic in one must be made in the others.
constexpr int kMargin = 3;
constexpr int kInset = 2;  // a bar's ends inside its columns

}  // namespace

WeekAllDayRow::WeekAllDayRow(QWidget* parent) : WeekEventArea(parent) { relabel(); }

void WeekAllDayRow::set_events(Date sunday, std::vector<week::Placed> bars,
                               const std::array<std::size_t, week::kDays>& hidden) {
    // Taken before the new data is stored, so that the layout is asked for a new size only when
    // the number of rows changes.
    const int lanes_before = _lanes_drawn();
    const bool more_before = std::ranges::any_of(_hidden, [](std::size_t n) { return n > 0; });
    _hidden = hidden;
    set_placed(sunday, std::move(bars));
    if (_lanes_drawn() != lanes_before ||
        std::ranges::any_of(_hidden, [](std::size_t n) { return n > 0; }) != more_before)
        updateGeometry();
}

void WeekAllDayRow::relabel() {
    _label = lang::t(u"all_day"_s);
    update();
}

QString WeekAllDayRow::more_text(int day) const {
    // day must be from 0 to week::kDays - 1; at throws on anything else.
    const std::size_t hidden = _hidden.at(static_cast<std::size_t>(day));
    return hidden == 0 ? QString() : lang::t(u"week_more"_s, {{u"n"_s, static_cast<int>(hidden)}});
}

int WeekAllDayRow::_lane_height() const { return QFontMetrics(block_font()).height() + 6; }

int WeekAllDayRow::_lanes_drawn() const {
    int lanes = 0;
    for (const week::Placed& bar : placed())
        lanes = std::max(lanes, std::min(bar.lane + 1, week::kShownLanes));
    return lanes;
}

QSize WeekAllDayRow::sizeHint() const {
    const bool more = std::ranges::any_of(_hidden, [](std::size_t n) { return n > 0; });
    // At least one row, which keeps room for the label in a week without bars. With two lanes
    // drawn, hidden events and a lane height of 20, there are 3 rows and the height is 2 * 3 + 60
    // = 66.
    const int rows = std::max(1, _lanes_drawn() + (more ? 1 : 0));
    return {week::kGutter + week::kDays * 60, 2 * kMargin + rows * _lane_height()};
}

std::vector<QRect> WeekAllDayRow::lay_out() const {
    std::vector<QRect> rects;
    rects.reserve(placed().size());
    for (const week::Placed& bar : placed()) {
        if (bar.lane >= week::kShownLanes) {
            // An empty rectangle keeps the result in step with placed(), one for each bar in the
            // same order.
            rects.emplace_back();
            continue;
        }
        const int left = week::column_left(width(), week::kGutter, bar.first) + kInset;
        // last is the bar's final column, included, so its right end comes from the left edge of
        // the column after it.
        const int right = week::column_left(width(), week::kGutter, bar.last + 1) - kInset;
        rects.emplace_back(left, kMargin + bar.lane * _lane_height(), std::max(0, right - left),
                           _lane_height() - 2);
    }
    return rects;
}

void WeekAllDayRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_columns(painter);
    const theme::Palette& colours = theme::palette();
    painter.setPen(QColor::fromString(colours.text2));
    painter.setFont(block_font());
    painter.drawText(QRect(0, kMargin, week::kGutter - 4, _lane_height()), Qt::AlignRight | Qt::AlignVCenter,
                     _label);
    paint_blocks(painter, true);
    const int more_top = kMargin + _lanes_drawn() * _lane_height();
    // paint_blocks draws with the same painter, so the pen and font are set again, not taken as
    // unchanged.
    painter.setPen(QColor::fromString(colours.text2));
    painter.setFont(block_font());
    for (int day = 0; day < week::kDays; ++day) {
        const QString more = more_text(day);
        if (more.isEmpty())
            continue;
        const int left = week::column_left(width(), week::kGutter, day) + kInset;
        const int right = week::column_left(width(), week::kGutter, day + 1) - kInset;
        painter.drawText(QRect(left, more_top, right - left, _lane_height()),
                         Qt::AlignLeft | Qt::AlignVCenter, more);
    }
}

}  // namespace harnoly::ui
