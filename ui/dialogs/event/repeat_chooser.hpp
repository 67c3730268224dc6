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

class RepeatChooser : public QWidget {
    Q_OBJECT
public:
    // `start` is the event's date: the monthly choices name its weekday.
    RepeatChooser(Date start, QWidget* parent = nullptr);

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
};

}  // namespace harnoly::ui
