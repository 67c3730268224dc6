// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the window asks of each of its views of the calendar (month, week,
// agenda): show a date selected, read the records again, take the language
// and the theme. Each throws what the engine or the records throw, the
// view then left as it was.
#pragma once

#include "core/calendar/date.hpp"

namespace harnoly::ui {

class DateView {
public:
    virtual ~DateView() = default;
    // Shows `d` selected; emits nothing.
    virtual void select_date(Date d) = 0;
    virtual void refresh() = 0;
    virtual void relabel() = 0;
    // Takes the colours of the current theme; reads nothing.
    virtual void restyle() = 0;

protected:
    DateView() = default;
    DateView(const DateView&) = default;
    DateView& operator=(const DateView&) = default;
};

}  // namespace harnoly::ui
