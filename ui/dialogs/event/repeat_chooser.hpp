// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// How an event repeats: none, daily, weekly on chosen weekdays, monthly by
// day number or by weekday, yearly; every n; until a date or for a count.
#pragma once

#include "core/calendar/date.hpp"

#include <QWidget>

#include <array>
#include <string>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QSpinBox;

namespace harnoly::ui {

// Only rules the start is an occurrence of are offered: its numbered weekday
// (the fifth too), the last only when it is the last, weekly days that hold
// its own. A stored rule that passes its start by is kept as "custom", with
// a line saying the series begins on its start all the same.
class RepeatChooser : public QWidget {
    Q_OBJECT
public:
    // `start` is the event's date: the monthly choices name its weekday.
    RepeatChooser(Date start, QWidget* parent = nullptr);

    // The event's date changed: the choices are worded and offered anew,
    // the chosen one kept where it is still true ("last" becomes the
    // numbered weekday), the weekly days following the weekday.
    void set_start(Date start);

    // Shows a stored rule; one the choices cannot say stays as it is, offered
    // as "custom".
    void set_rule(const std::string& rule, bool timed);
    // The rule text for the current choices; empty for no repeat. Throws
    // std::invalid_argument naming what is wrong.
    std::string rule(bool timed) const;

private:
    void _build();
    // The rows, top to bottom.
    void _add_kinds(QBoxLayout* layout);
    void _add_interval(QBoxLayout* layout);
    void _add_weekdays(QBoxLayout* layout);
    void _add_end(QBoxLayout* layout);
    void _update_visibility();
    // The repeat list's entries for the start; `chosen` picked when offered.
    void _fill_kinds(int chosen);
    int _chosen_kind() const;
    void _tick_start_weekday(Date previous);
    void _update_note();

    Date _start;
    std::string _custom_rule;  // kept as stored when the choices cannot say it

    QComboBox* kind = nullptr;
    QLabel* interval_label = nullptr;
    QSpinBox* interval = nullptr;
    QWidget* weekday_row = nullptr;
    std::array<QCheckBox*, 7> weekday_boxes{};  // Monday first, as the rules count
    QComboBox* end_kind = nullptr;
    QDateEdit* until = nullptr;
    QSpinBox* count = nullptr;
    QLabel* start_note = nullptr;
};

}  // namespace harnoly::ui
