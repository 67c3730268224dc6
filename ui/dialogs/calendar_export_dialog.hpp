// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What goes into an iCalendar file: the range, the church year's days, the
// congregation's events, and the language of the texts.
#pragma once

#include "core/calendar/date.hpp"
#include "core/calendar/day_names.hpp"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;

namespace harnoly::ui {

class DateRangeEdit;

class CalendarExportDialog : public QDialog {
    Q_OBJECT
public:
    // Starts on the range `from` to `to`, both kinds of content, the window's language.
    CalendarExportDialog(Date from, Date to, QWidget* parent = nullptr);

    Date from() const;
    Date to() const;
    bool church_year() const;
    bool events() const;
    names::Lang language() const;

    // Closes only on a range that runs forward with something chosen; else
    // the problem is shown in the dialog.
    void accept() override;

private:
    // The reason the choices cannot be exported; empty when they can.
    QString _problem() const;
    void _check();

    DateRangeEdit* range = nullptr;
    QCheckBox* church_year_box = nullptr;
    QCheckBox* events_box = nullptr;
    QComboBox* language_box = nullptr;
    QLabel* problem_label = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

}  // namespace harnoly::ui
