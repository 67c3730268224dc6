// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Conversions between the core's dates and Qt's at the widget edge.
#pragma once

#include "core/calendar/date.hpp"

#include <QDate>

namespace harnoly::ui {

inline QDate to_qdate(Date d) { return QDate(date::year_of(d), date::month_of(d), date::day_of(d)); }

inline Date from_qdate(const QDate& d) {
    return date::make(d.year(), static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
}

}  // namespace harnoly::ui
