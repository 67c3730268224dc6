// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/day_keys.hpp"

#include "text/today.hpp"

#include <QKeyEvent>

#include <algorithm>

namespace harnoly::ui {
namespace {

constexpr int kWeek = 7;

// `d` moved by `months`, its day kept or cut to the last of the new month.
Date shift_months(Date d, int months) {
    const int index = date::year_of(d) * 12 + date::month_of(d) - 1 + months;
    const int year = static_cast<int>(date::floor_div(index, 12));
    const int month = static_cast<int>(date::floor_mod(index, 12)) + 1;
    const int day = std::min(date::day_of(d), date::day_of(date::last_day_of_month(year, month)));
    return date::make(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

// A page back (`forward` false) or on from `from`.
Date page_from(const QKeyEvent& event, Date from, Paging paging, bool forward) {
    const int sign = forward ? 1 : -1;
    if (paging == Paging::by_week)
        return date::add_days(from, sign * kWeek);
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    return shift_months(from, sign * (ctrl ? 12 : 1));
}

}  // namespace

std::optional<Date> date_for_key(const QKeyEvent& event, Date from, Paging paging) {
    switch (event.key()) {
        case Qt::Key_Left:
            return date::add_days(from, -1);
        case Qt::Key_Right:
            return date::add_days(from, 1);
        case Qt::Key_Up:
            return date::add_days(from, -kWeek);
        case Qt::Key_Down:
            return date::add_days(from, kWeek);
        case Qt::Key_PageUp:
            return page_from(event, from, paging, false);
        case Qt::Key_PageDown:
            return page_from(event, from, paging, true);
        case Qt::Key_Home:
            return today();
        default:
            return std::nullopt;
    }
}

}  // namespace harnoly::ui
